#pragma once

#include "server/services/IGameCenter.h"
#include <memory>
#include <vector>

/// The game centre of an iPhone, held by a shared pointer. It does nothing while no player is signed in.
class IOSGameCenter : public IGameCenter, public std::enable_shared_from_this<IOSGameCenter> {
public:
    void Init() override;
    void UploadLevel(int level) override;
    /// Throws.
    void UploadCommon(const std::string& rankId, const std::any& value) override;
    void CompleteAchieve(const std::string& achieveId, double progress) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    // These log what a load has brought.
    static void HandleFriendsLoaded(bool success, const std::vector<std::string>& friends);
    static void HandleAchievementsLoaded(const std::vector<std::string>& achievements);
    static void HandleAchievementDescriptionsLoaded(const std::vector<std::string>& descriptions);

    /// The last sign-in succeeded.
    bool GameCenterState = false;
    std::string userInfo;

private:
    void HandleAuthenticated(bool success);
};
