/*
 * Registers the game's numbers with the engine's reflection and answers the few questions that
 * need more than reading a field. The nested records are described separately, because the main
 * description holds lists of them. The lookups scan lists in stored order and take the first entry
 * that fits, so the order of the data is part of its meaning. Whether the god finger is on is left
 * to the general settings.
 */
#include "game/settings/GameSettings.h"

#include "content/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"

ENGINE_TYPE(GameSettings, engine::Resource);

void GameSettings::DealForFail::Describe(engine::TypeBuilder<DealForFail>& type)
{
    ENGINE_FIELDS(type, PackageIndex, Bomb_SquareCount, OvenMittenCount, Bomb_FishFlyCount, RainbowCount,
                  WoodenSpoonCount, price, time, moves);
}

void GameSettings::SpeedUpPrice::Describe(engine::TypeBuilder<SpeedUpPrice>& type)
{
    ENGINE_FIELDS(type, timeLeft, priceValue);
}

void GameSettings::SharingInfo::Describe(engine::TypeBuilder<SharingInfo>& type)
{
    ENGINE_FIELDS(type, enableShare, enableFBShare, enableMatch3Share, enableMapShare, enableNativeShare,
                  enableNativeShareSettingsWindow);
}

void GameSettings::StarCoin::Describe(engine::TypeBuilder<StarCoin>& type)
{
    ENGINE_FIELDS(type, starCount, coinCount);
}

void GameSettings::StarCoinsSettings::Describe(engine::TypeBuilder<StarCoinsSettings>& type)
{
    ENGINE_FIELDS(type, hardLevel, starCoinsSettings);
}

void GameSettings::Describe(engine::TypeBuilder<GameSettings>& type)
{
    // The member names double as the keys of the stored settings: the lesson check reads
    // "maxMatch3Levels" straight from the JSON. Renaming a member therefore means changing the
    // data and such readers with it.
    ENGINE_FIELDS(type, maxHearts, oneHeartPrice, heartRecoveryTime, showBottomBannerAdMinLevel, ClanOpenMatch3Level,
                  DailyQuestOpenMatch3Level, ZephyPassOpenMatchLevel, ChefsGiftOpenLevel, BombForTaskWindowUnlockLevel,
                  EnterNameLevel, DailyBonusOpenMatch3Level, SkillEnergyCollectOpenMatch3Level,
                  RndLevelGiftBoxOpenLevel, StarTourAttendLevelLeast, ClanTourAttendLevelLeast,
                  LevelPlayerRankOpenLevel, facebookOpenLevel, DefaultNpc, ClanTourAttendMemberLeast, ClanCreatePrice,
                  shareNewHighCoinMinLevel, shareWinningStreakCount, shareRetriesCount, sharePopupMinLevel,
                  inviteFriendsMinLevel, levels_between_invite_friends, max_display_attempts_invite_friends,
                  facebook_login_reward_coins, facebook_reminder_min_level, levels_between_facebook_reminder);
    ENGINE_FIELDS(type, max_display_attempts_facebook_reminder, sharingSettings, maxQuest, maxMatch3Levels,
                  fueRecustomizationName, fueRecustomizationMatch3Level, fueRecustomizationBuildingName,
                  fueHistoryPhotosName, fueHistoryPhotosMatch3Level, rewardDays, failDeals, lostLizardDeals,
                  speedUpPrices, putCoinInPiggySettings, lvlCompleteFreeCoins, lvlCompleteWatchAdCoins,
                  ScreenNeverSleep, testFunctionality, useNextButtonInMatch3, enableUserMoveUpload,
                  enableLevelSnapShotUpload, enableLevelAbortSnapDataUpload);
}

// True when either the build's own switch or the server's is on; unlike debug mode, a production
// build does not mask the build's switch.
bool GameSettings::GodFingerEnabled() const
{
    return ResourceManager::GetGeneralSettings()->EnableGodFinger();
}

// Kind and key must both match, and the first match wins.
int GameSettings::GetMaxMatch3Level(Match3Type type, const std::string& key) const
{
    for (const AdditionalMatch3Data& track : maxMatch3Levels) {
        if (track.type == type && track.key == key)
            return track.level;
    }
    // The miss is logged in debug mode alone; the caller gets 0 either way.
    if (ResourceManager::GetGeneralSettings()->DebugMode())
        engine::Log("Sp:: Not Found max Match3 level, return 0 to continue");
    return 0;
}

// Appends without looking for the track first. If a track is already listed with 100, adding it
// with 120 leaves GetMaxMatch3Level at 100.
void GameSettings::AddMaxMatch3Level(Match3Type type, const std::string& key, int maxLevel)
{
    maxMatch3Levels.push_back({type, key, maxLevel});
}

int GameSettings::GetSpeedUpPrice(int timeLeft) const
{
    for (const SpeedUpPrice& step : speedUpPrices) {
        // Relies on the longest wait coming first. With steps of 3600 seconds for 50 and 600 for
        // 10, a wait of 1800 passes over the first and costs 10; in ascending order, a wait of
        // 7200 would stop at 600 and also cost 10.
        if (step.timeLeft <= timeLeft)
            return step.priceValue;
    }
    // The wait is shorter than every step, or there are no steps.
    return 0;
}
