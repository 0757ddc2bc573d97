/*
 * Builds the records that analytics reports carry, filling in the context that callers would
 * otherwise have to gather. Each constructor takes its caller's values and reads the rest, such as
 * levels, versions and coins, from the game's controllers at that moment, so a record is a
 * snapshot and should be built when the event happens. The TrackLevels functions supply the level
 * numbers and fall back to fixed values while no save is loaded.
 */
#include "analytics/TrackData.h"

#include "analytics/AnalyticsConstants.h"
#include "engine/data/Clock.h"
#include "events/daily/DailyBonusController.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "match3/level/LevelLoadController.h"
#include "player/StorageController.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

namespace {

// Callers use GameController right after this test, so its presence is checked too. The progress
// check comes last because it needs the storage instance.
bool HasSave()
{
    return GameController::HasInstance() && StorageController::HasInstance() &&
           StorageController::Instance()->HasProgress();
}

} // namespace

int TrackLevels::Main()
{
    return HasSave() ? GameController::Instance()->GetMatch3Level(AnalyticsConstants::DEFAULT_KEY, Match3Type::Default)
                     : 0;
}

// Gives -1 without a save, unlike Main, which gives 0.
int TrackLevels::Materials()
{
    return HasSave()
               ? GameController::Instance()->GetMatch3Level(AnalyticsConstants::MATERIALS_KEY, Match3Type::Additional)
               : -1;
}

// Gives 0 when no level field is loaded or the field has no balance record.
int TrackLevels::Version()
{
    const auto& level = Match3Engine::LevelLoadController::currFieldData;
    return level && level->levelBalance ? level->levelBalance->levelVersion : 0;
}

TrackAdData::TrackAdData()
    : levelId(TrackLevels::Main()), levelVer(TrackLevels::Version()), levelMatId(TrackLevels::Materials()),
      gameversion(AppUtils::GetGameVersion())
{
}

TrackBalanceData::TrackBalanceData() : levelId(TrackLevels::Main()), levelMatId(TrackLevels::Materials()) {}

// The balance is read here, so whether it includes the coins being reported depends on when the
// caller builds the record.
TrackCoinsData::TrackCoinsData(std::string itemId, std::string categoryId)
    : itemId(std::move(itemId)), categoryId(std::move(categoryId)), levelId(TrackLevels::Main()),
      levelMatId(TrackLevels::Materials()), coinsBalance(HasSave() ? GameController::Instance()->GetCoins() : 0)
{
}

TrackDailyBonus::TrackDailyBonus(int day) : day(day), levelId(TrackLevels::Main()), levelMatId(TrackLevels::Materials())
{
}

TrackFBLivesData::TrackFBLivesData() : levelId(TrackLevels::Main()), levelMatId(TrackLevels::Materials()) {}

// Can be built early in start-up: the scene, window, bonus and level fields are filled only if
// their controllers already exist.
TrackFunnelEventData::TrackFunnelEventData(std::string milestone)
    : deviceid(AppUtils::GetDeviceId()), milestone(std::move(milestone)),
      onlinetime(static_cast<int>(engine::Clock::Uptime())), usertag(AppUtils::GetUserTag()),
      gameversion(AppUtils::GetGameVersion())
{
    if (SceneLoader::HasInstance())
        scene_name = SceneLoader::Instance()->CurrentSceneName;
    if (UIMainController::HasInstance())
        ui_id = UIMainController::Instance()->GetAllActiveWindowNameId();
    if (DailyBonusController::HasInstance()) {
        // The circle day counts the bonus still to come, unless today's box waits unopened; before the first bonus
        // it is 0, which counts no day either.
        DailyBonusController& bonus = *DailyBonusController::Instance();
        const std::optional<bool> received = bonus.Received();
        // An empty answer does not equal false, so it counts like a received bonus. With bonus.day
        // at 5, a waiting box gives 5 and otherwise the result is 4; at day 0 the max keeps it
        // from becoming -1.
        days = received == false && bonus.IsDailyBonusGiftBoxAvaiable() ? bonus.day : std::max(bonus.day - 1, 0);
    }
    if (Match3Engine::LevelLoadController::HasInstance())
        level = Match3Engine::LevelLoadController::CurrentLevel;
}

TrackLocationData::TrackLocationData(std::string locationId, std::string actionId)
    : locationId(std::move(locationId)), actionId(std::move(actionId)), levelId(TrackLevels::Main()),
      levelMatId(TrackLevels::Materials())
{
}

TrackQuestData::TrackQuestData() : levelId(TrackLevels::Main()), levelMatId(TrackLevels::Materials()) {}

TrackRateAppData::TrackRateAppData(std::string screenSource, std::string triggeredBy)
    : screenSource(std::move(screenSource)), triggeredBy(std::move(triggeredBy)), levelId(TrackLevels::Main())
{
}
