/*
 * Reports game events to the back office. A level method copies a tracking record into a new
 * parameter bag, adds values read at that moment, such as the local time, and gives it to
 * CustomEvent under its event name. CustomEvent checks the upload setting, the connection and the
 * server, then passes the event to KelpGamesBackOffice or to AnalyticsController's offline queue.
 * Level attempts and setups are also reported to the phone's service by a second call. The shared
 * helpers read the A/B test and the lives through the game and save singletons, and first check
 * that these exist and the save is ready.
 */
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/backoffice/CustomParams.h"
#include "analytics/backoffice/KelpGamesBackOffice.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/LevelBalance.h"
#include "match3/session/rules/CollectingTask.h"
#include "platform/Device.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/NetworkUtilities.h"

#include <fmt/format.h>

ENGINE_TYPE(KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem, engine::Component);

namespace KelpGamesBackOfficeSDK {

namespace {

// CustomEvent compares names with this constant to let the event past the upload setting, so
// LevelStat has to send under the same one.
constexpr char LevelStatEvent[] = "levelStat";

std::shared_ptr<CustomParams> NewBag()
{
    return std::make_shared<CustomParams>();
}

/// "T1-30|T2-12": each goal's number from 1 and what `amount` says of it.
template <class Amount>
std::string Goals(const std::vector<std::shared_ptr<Match3Engine::CollectingTask>>& goals, Amount amount)
{
    // A null goal is written with amount 0 instead of being left out, so the later goals keep
    // their numbers: 30, null and 12 give "T1-30|T2-0|T3-12". No goals give an empty text.
    std::string text;
    for (size_t i = 0; i < goals.size(); ++i)
        text += fmt::format("{}T{}-{}", i == 0 ? "" : "|", i + 1, goals[i] ? amount(*goals[i]) : 0);
    return text;
}

// Reduces a use count to a flag: three uses give 1, and a booster that is not in the map gives 0.
int UsedOnce(const TrackBoosterMap& used, BoosterType booster)
{
    return used.Get(booster, 0) > 0 ? 1 : 0;
}

// Two negative values stand beside the real count: -2 when the game or the save cannot be read
// yet, and -1 while lives are infinite. Zero therefore means that the player really has none left.
int LivesLeft()
{
    if (!GameController::HasInstance() || !StorageController::HasInstance() ||
        !StorageController::Instance()->isReady())
        return -2;
    const Ref<GameController> game = GameController::Instance();
    return game->IsInfiniteLives() ? -1 : game->GetHearts();
}

} // namespace

void KelpGamesBackofficeAnalyticsSystem::Describe(engine::TypeBuilder<KelpGamesBackofficeAnalyticsSystem>& type)
{
    ENGINE_FIELDS(type, logEnable);
}

void KelpGamesBackofficeAnalyticsSystem::Init()
{
    // Without analytics settings the flag keeps the value it had, which is false unless something
    // has set it.
    if (const auto settings = ResourceManager::GetAnalyticsSettings())
        logEnable = settings->CopNameBackofficeSettings().LogEnable();
}

// The send path.

void KelpGamesBackofficeAnalyticsSystem::CustomEvent(const std::string& eventName, std::shared_ptr<CustomParams> paras,
                                                     bool testServer)
{
    // The exception for levelStat works only together with the test flag that LevelStat passes:
    // SendEvent checks the upload setting again and lets just test events through.
    if (eventName != LevelStatEvent && !ResourceManager::GetGeneralSettings()->EnableEditorAnalyticsUpload())
        return;
    // Both the device's connection and the game server must be up for a direct send. Otherwise the
    // same name, bag and test flag go into the offline queue. SendEventForce checks the server
    // once more, so a direct send can still end up in the queue.
    NetworkUtilities::CheckInternetConnection([&](bool network) {
        if (network && GameServer::Instance().IsOnline()) {
            KelpGamesBackOffice::SendEvent(eventName, paras, testServer);
            engine::Log("KelpGamesBackofficeTolvar eventName = {}", eventName);
        } else {
            engine::Log("KelpGamesBackofficeTolvar eventName offline= {}", eventName);
            AnalyticsController::EnterOfflineData(eventName, paras, testServer);
        }
    });
}

void KelpGamesBackofficeAnalyticsSystem::CustomEvent(const std::string& eventName)
{
    // Only the device's connection matters here, since an event without a bag goes to the phone's
    // service and does not need the game server. The upload setting is applied by SendEvent on the
    // online path.
    NetworkUtilities::CheckInternetConnection([&](bool network) {
        if (network)
            KelpGamesBackOffice::SendEvent(eventName, nullptr, false);
        else
            AnalyticsController::EnterOfflineData(eventName, nullptr, false);
    });
}

// The value's C++ type picks the overload and with it the kind of parameter: 3 is stored through
// PutInt, 3.0 through PutDouble. Changing a variable's type at a call therefore changes how the
// value is reported.
void KelpGamesBackofficeAnalyticsSystem::AddParam(CustomParams& paras, const std::string& key, int value)
{
    paras.PutInt(key, value);
}

void KelpGamesBackofficeAnalyticsSystem::AddParam(CustomParams& paras, const std::string& key, std::int64_t value)
{
    paras.PutLong(key, value);
}

void KelpGamesBackofficeAnalyticsSystem::AddParam(CustomParams& paras, const std::string& key, double value)
{
    paras.PutDouble(key, value);
}

void KelpGamesBackofficeAnalyticsSystem::AddParam(CustomParams& paras, const std::string& key, const std::string& value)
{
    paras.PutString(key, value);
}

// The shared parameters.

void KelpGamesBackofficeAnalyticsSystem::PutABTest(CustomParams& paras, int levelId)
{
    // The test data lives in the save and the variant comes from the game, so both must be there.
    // If not, the event goes out without the two A/B parameters.
    if (!GameController::HasInstance() || !StorageController::HasInstance() ||
        !StorageController::Instance()->isReady())
        return;
    const ABTestData& test = StorageController::Instance()->Data().abData;
    // An empty first level means no test is set, so nothing is added. Without this check the text
    // would parse as 0 and a range would be compared anyway.
    if (test.levelstart.empty())
        return;
    const int start = engine::TryParseInt(test.levelstart).value_or(0);
    const int end = engine::TryParseInt(test.levelend).value_or(0);
    // Both ends belong to the range: a test from "10" to "20" marks levels 10 and 20 but not 21. A
    // bound that is not a number counts as 0.
    if (start <= levelId && levelId <= end) {
        const Ref<GameController> game = GameController::Instance();
        paras.PutInt("abvariant", game->GetABTestVariant());
        paras.PutString("abgroup", game->GetABTestGroupName());
    }
}

// The version is passed by reference and may be overwritten: with 5 in the record and a loaded
// balance of version 7, both the event and the caller's record end up with 7. With no balance
// loaded, 5 is sent and the record is untouched.
void KelpGamesBackofficeAnalyticsSystem::PutLevelVersion(CustomParams& paras, int& recordVersion)
{
    if (const auto& balance = Match3Engine::LevelLoadController::currLevelBalance)
        recordVersion = balance->levelVersion;
    paras.PutInt("level_ver", recordVersion);
}

void KelpGamesBackofficeAnalyticsSystem::PutLevelPlace(CustomParams& paras, int levelId, int& recordVersion,
                                                       int levelMatId)
{
    paras.PutInt("level_id", levelId);
    PutABTest(paras, levelId);
    PutLevelVersion(paras, recordVersion);
    paras.PutInt("level_mat_id", levelMatId);
}

// Currency numbers start at 0 in the map and at 1 in the keys, so with the pattern "cur{0}" kind 0
// becomes "cur1". Currencies missing from the map produce no parameter.
void KelpGamesBackofficeAnalyticsSystem::PutCurrencies(CustomParams& paras, std::string_view pattern,
                                                       const TrackCurrencyIdMap& currencies)
{
    for (const auto& [kind, amount] : currencies)
        paras.PutInt(engine::Format(pattern, kind + 1), amount);
}

// The same numbering as the overload for plain ids, applied to the enum's underlying number; the
// two must stay in step for a key to mean the same currency.
void KelpGamesBackofficeAnalyticsSystem::PutCurrencies(CustomParams& paras, std::string_view pattern,
                                                       const TrackCurrencyMap& currencies)
{
    for (const auto& [kind, amount] : currencies)
        paras.PutInt(engine::Format(pattern, static_cast<int>(kind) + 1), amount);
}

std::string KelpGamesBackofficeAnalyticsSystem::LocalTime()
{
    return engine::Clock::LocalNow().ToString("yyyyMMdd_HH-mm-ss");
}

// Calls without parameters.

void KelpGamesBackofficeAnalyticsSystem::AppOpen()
{
    // Builds that are not for production report themselves under the product name with " QA"
    // added, which keeps their openings apart from those of players. The name travels as the app
    // id, and the user id is left empty.
    std::string name = platform::Device::Current().App().productName;
    if (!ResourceManager::GetGeneralSettings()->IsProductionBuild())
        name += " QA";
    KelpGamesBackOffice::AppOpen(name);
}

void KelpGamesBackofficeAnalyticsSystem::AccountEntered(const std::string& /*userId*/, bool /*isFB*/)
{
    // Neither the user id nor the flag is passed on; the event is just its name.
    CustomEvent("AccoutEntered");
}

void KelpGamesBackofficeAnalyticsSystem::SetUserTag(const std::string& userId)
{
    KelpGamesBackOffice::GameUserTag(userId);
}

void KelpGamesBackofficeAnalyticsSystem::Purchase(float amount, const std::string& currency,
                                                  const std::string& productId, const std::string& /*transactionId*/)
{
    // The transaction id is not reported. The call goes straight to the phone's service, so a
    // purchase made offline does not enter the facade's queue.
    KelpGamesBackOffice::Purchase(static_cast<double>(amount), currency, productId);
}

// The level events.

void KelpGamesBackofficeAnalyticsSystem::LevelAttempts(const TrackLevelData& data)
{
    // The bag is shared because it may outlive this method, in the offline queue or until the
    // server answers. Every report therefore fills a new one.
    auto paras = NewBag();
    CustomParams& p = *paras;
    p.PutInt("complete", data.completed);
    p.PutString("timelocal", LocalTime());
    p.PutDouble("gamespeed", engine::KeyValueStore::GetFloat("gamespeed", 1));
    p.PutString("match3_type", engine::EnumName(data.type));
    p.PutString("type_id", data.key);
    p.PutInt("level_id", data.levelId);
    p.PutInt("bundle_ver", data.bundleVersion);
    p.PutInt("level_ver", data.levelVersion);
    PutABTest(p, data.levelId);
    p.PutInt("liveleft", LivesLeft());
    p.PutInt("swapfail", data.swapfail);
    p.PutInt("outofmoves", data.outofmoves);
    p.PutDouble("currentP", data.currentP);
    p.PutString("manualmoves", data.manualmoves);
    p.PutString("usertag", data.usertag);
    p.PutInt("retries", data.retries);
    p.PutInt("lvlexit", data.lvlexit);
    p.PutInt("is_tutorial", data.isTutorial);
    p.PutInt("coins_spent", data.coinsSpent);
    p.PutInt("coins_received", data.currencyReceived.Get(SoftCurrencyType::Coins, 0));
    p.PutInt("time_used", data.duration);
    // Both goal texts walk the same list, so T2 is the same goal in each: needs of 30 and 12 with
    // 30 and 9 collected give "T1-30|T2-12" and "T1-30|T2-9".
    p.PutString("goal", Goals(data.goals, [](const Match3Engine::CollectingTask& goal) { return goal.Need(); }));
    p.PutString("goal_act",
                Goals(data.goals, [](const Match3Engine::CollectingTask& goal) { return goal.Collected(); }));
    p.PutInt("steps_limit", data.movesTotal);
    p.PutInt("steps_act", data.movesSpent);
    p.PutInt("level_score", data.levelScore);
    p.PutInt("level_stars", data.levelStars);
    // The first three boosters are reported as used or not, while the wooden spoon below is
    // reported as a count: three uses give 1 for the former and 3 for the latter.
    p.PutInt("booster_OvenMitten", UsedOnce(data.boosterUsed, BoosterType::OvenMitten));
    p.PutInt("booster_CakeSpade", UsedOnce(data.boosterUsed, BoosterType::CakeSpade));
    p.PutInt("booster_PastryBag", UsedOnce(data.boosterUsed, BoosterType::PastryBag));
    p.PutInt("booster_WoodenSpoon", data.boosterUsed.Get(BoosterType::WoodenSpoon, 0));
    p.PutInt("create_bomb_Rn", data.create_bomb_Rn);
    p.PutInt("create_bomb_H", data.create_bomb_H);
    p.PutInt("create_bomb_V", data.create_bomb_V);
    p.PutInt("create_bomb_FishFly", data.create_bomb_FishFly);
    p.PutInt("create_bomb_Rainbow", data.create_bomb_Rainbow);
    CustomEvent("level_attempts", paras, false);
    // SendEventForce keeps "level_attempts" away from the phone's service, so this call is what
    // tells that service about the finished level. It checks the upload setting itself.
    KelpGamesBackOffice::ServiceLevelComplete(std::to_string(data.levelId), data.completed ? "1" : "0",
                                              std::to_string(data.lvlexit));
}

void KelpGamesBackofficeAnalyticsSystem::LevelSetup(const TrackLevelData& data)
{
    auto paras = NewBag();
    CustomParams& p = *paras;
    // The keys depend on the level's tiles: a tile 4 with the value 20 becomes "ratio4" = 20, and
    // tiles absent from the map have no key.
    for (const auto& [tile, probability] : data.tilesRatio)
        p.PutInt(fmt::format("ratio{}", tile), probability);
    p.PutString("timelocal", LocalTime());
    p.PutInt("steps_lim", data.movesTotal);
    p.PutInt("bundle_ver", data.bundleVersion);
    p.PutInt("level_ver", data.levelVersion);
    PutABTest(p, data.levelId);
    p.PutInt("is_tutorial", data.isTutorial);
    p.PutString("match3_type", engine::EnumName(data.type));
    p.PutString("type_id", data.key);
    p.PutInt("level_id", data.levelId);
    p.PutDouble("x_booster_speed", data.x_booster_speed);
    p.PutInt("first_time", DateTimeUtils::GetCurrentLocalTime());
    p.PutString("usertag", data.usertag);
    CustomEvent("level_setup", paras, false);
    // The phone's service hears of the level's start only through this call, as "level_setup" is
    // withheld from it.
    KelpGamesBackOffice::ServiceLevelStart(std::to_string(data.levelId));
}

// Sends one event per run, not per level: two levels with three and two runs give five events,
// each with a bag of its own. An empty table sends nothing.
void KelpGamesBackofficeAnalyticsSystem::LevelStat(const ::LevelStat::Table& data)
{
    const platform::AppInfo app = platform::Device::Current().App();
    for (const auto& [level, runs] : data)
        for (const ::LevelStat::LevelProgress& run : runs) {
            auto paras = NewBag();
            CustomParams& p = *paras;
            p.PutInt("level", level);
            p.PutInt("level_ver", run.levelver);
            p.PutInt("diff", run.leveldiff);
            p.PutInt("cwin", run.cwin);
            p.PutInt("clost", run.clost);
            PutABTest(p, level);
            p.PutInt("moves", run.moves);
            p.PutInt("movesLimit", run.movesLimit);
            p.PutInt("score", run.score);
            p.PutInt("levelseed", run.levelseed);
            p.PutInt("isbotrun", run.isbotrun);
            p.PutString("botmoves", run.botmoves);
            p.PutInt("dda", run.dda);
            p.PutInt("create_bomb_H", run.create_bomb_H);
            p.PutInt("create_bomb_V", run.create_bomb_V);
            p.PutInt("create_bomb_FishFly", run.create_bomb_FishFly);
            p.PutInt("create_bomb_Square", run.create_bomb_Square);
            p.PutInt("create_bomb_Rainbow", run.create_bomb_Rainbow);
            p.PutInt("create_bomb_Rn", run.create_bomb_Rn);
            // The total is summed from the six counts above and must be extended with any new bomb
            // kind, or it will no longer match them.
            p.PutInt("bomb_total", run.create_bomb_H + run.create_bomb_V + run.create_bomb_FishFly +
                                       run.create_bomb_Square + run.create_bomb_Rainbow + run.create_bomb_Rn);
            // Keys start at 3: the first entry of the chain list is "chain_3", the second
            // "chain_4". The number of keys follows the list's length.
            for (size_t i = 0; i < run.chain.size(); ++i)
                p.PutInt(fmt::format("chain_{}", i + 3), run.chain[i]);
            p.PutInt("movesHammer", run.movesHammer);
            // Each collected item spreads over three keys with the same number, counted from 1, so
            // the first is "collectData_id1", "collectData_need1" and "collectData_collected1".
            for (size_t j = 0; j < run.collectData.size(); ++j) {
                p.PutInt(fmt::format("collectData_id{}", j + 1), run.collectData[j].id);
                p.PutInt(fmt::format("collectData_need{}", j + 1), run.collectData[j].need);
                p.PutInt(fmt::format("collectData_collected{}", j + 1), run.collectData[j].collected);
            }
            p.PutString("UUID", AppUtils::GetDeviceId());
            p.PutString("UserTag", AppUtils::GetUserTag());
            p.PutString("botstarttime", run.botstarttime);
            p.PutInt("loops", run.loops);
            p.PutInt("elapsed", run.elapsed);
            p.PutDouble("avgsteps", run.avgsteps);
            p.PutInt("passed", run.passed);
            p.PutDouble("currentp", run.currentp);
            p.PutString("timeStart", run.timeStart);
            p.PutString("timeEnd", run.timeEnd);
            p.PutString("pkg", AppUtils::GetpkgName());
            p.PutString("platform", "android");
            p.PutString("mobileosversion", AppUtils::GetMobileOSVersion());
            std::string model = AppUtils::GetDeviceModel();
            // In the record a comma separates one pair from the next, so a model such as "A1,2" is
            // sent as "A1.2" to remain one value.
            std::ranges::replace(model, ',', '.');
            p.PutString("model", model);
            p.PutString("project", "Vesprine");
            p.PutString("gv", app.version);
            p.PutString("resolution", AppUtils::GetScreenResolutionString());
            p.PutInt("build_version", ResourceManager::GetGeneralSettings()->GetBuildNumber());
            p.PutString("stVer", "");
            p.PutString("ABTestVer", "");
            // The test flag sends the run to the server's test upload, past the upload setting,
            // and keeps it away from the phone's service.
            CustomEvent(LevelStatEvent, paras, true);
        }
}

} // namespace KelpGamesBackOfficeSDK
