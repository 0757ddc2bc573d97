#pragma once

#include "server/services/ISocialServicePlatform.h"

/// The device's game services as they are: scores, but no sign-in of the game's own and no achievements.
class TesselNativeSocialServicesPlatform : public ISocialServicePlatform {
public:
    bool IsAuthenticated() const override;
    void Authenticate(bool) override {}
    std::string GetLocalUserId() const override;
    void ReportScore(std::int64_t score, const std::string& board, Callback callback) override;
    bool IsAchievementsSupported() const override { return false; }
    /// Throws.
    void ReportProgress(const AchievementData& achievement, Callback callback) override;
};

/// The same on an iPhone, where achievements count as accepted because `IOSGameCenter` does the reporting.
class IOSGameCenterSocialServicesPlatform : public TesselNativeSocialServicesPlatform {
public:
    bool IsAchievementsSupported() const override { return true; }
    void ReportProgress(const AchievementData&, Callback callback) override { callback(true); }
};
