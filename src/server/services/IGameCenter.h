#pragma once

#include <any>
#include <string>

/// A platform's game centre: its ranking, its achievements and their screens.
class IGameCenter {
public:
    virtual ~IGameCenter() = default;

    virtual void Init() = 0;
    virtual void UploadLevel(int level) = 0;
    virtual void UploadCommon(const std::string& rankId, const std::any& value) = 0;
    /// `progress` is a percentage.
    virtual void CompleteAchieve(const std::string& achieveId, double progress) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};
