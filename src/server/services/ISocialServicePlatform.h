#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// An achievement's ids at the platforms; `Uid` is the name of its `AchievementIds` value.
struct AchievementData {
    std::string Uid;
    std::string GplayId;
    std::string IosId;
};

/// What the game needs of one platform's game services.
class ISocialServicePlatform {
public:
    using Callback = std::function<void(bool success)>;

    virtual ~ISocialServicePlatform() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(bool isManually) = 0;
    virtual std::string GetLocalUserId() const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Callback callback) = 0;
    virtual bool IsAchievementsSupported() const = 0;
    virtual void ReportProgress(const AchievementData& achievement, Callback callback) = 0;
};
