#pragma once

#include "server/services/AchievementIds.h"
#include "server/services/ISocialServicePlatform.h"
#include <memory>
#include <vector>

/// The ids of the leaderboard of levels.
struct ConstantsSocial {
    static const std::string& LEADERBOARD_LEVELS_ID_ANDROID();
    static constexpr char LEADERBOARD_LEVELS_ID_IOS[] = "levels_completed";
};

/// Reports levels and achievements to the platform's game services, on a platform that has set its wrapper.
class SocialServices {
public:
    /// Reads the achievement table, once.
    static void Init();

    /// Null on Android.
    static ISocialServicePlatform* SocialServicesPlatform() { return _socialServicesPlatform.get(); }
    static ISocialServicePlatform* GetDefaultSocialServicesPlatform() { return SocialServicesPlatform(); }
    static void SetSocialServicesPlatform(std::unique_ptr<ISocialServicePlatform> value)
    {
        _socialServicesPlatform = std::move(value);
    }

    static void PostLevelToLeaderBoard(int level);
    /// Also records in the save whether the platform took it.
    static void CompleteAchievement(AchievementIds id);

private:
    static inline std::vector<AchievementData> _achievementsData;
    static inline std::unique_ptr<ISocialServicePlatform> _socialServicesPlatform;
    static inline bool _isInit = false;
};
