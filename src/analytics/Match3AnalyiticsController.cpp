/*
 * Gathers what happens in a match-3 level into counters and turns them into a TrackLevelData
 * record for the analytics. The static reporting calls reach the single instance through
 * WithInstance. StartMatch3 notes the level and sends a setup record; EndMatch3 sends the
 * completion record and then clears the counters through ResetValues. Match3LevelAborted reports a
 * level from the moves kept in the key-value store. Deposit totals live in the shared IAPHistory,
 * which this code both reads and zeroes.
 */
#include "analytics/Match3AnalyiticsController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppTrackerController.h"
#include "content/ResourceManager.h"
#include "engine/data/Clock.h"
#include "engine/data/Crypto.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/FieldData.h"
#include "match3/screens/hud/EnergyBottle.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "match3/session/rules/CollectingTask.h"
#include "player/StorageController.h"
#include "player/boosters/BoostersSettings.h"
#include "shop/iap/IAPHistory.h"

#include <cmath>

ENGINE_TYPE(Match3AnalyiticsController, engine::Component);

using engine::KeyValueStore;
using Match3Engine::CollectLevelLogic;
using Match3Engine::SessionAssistant;

namespace {

constexpr char ManualMovesKey[] = "manualMoves";
/// The boosters that every level's record lists, used or not.
constexpr BoosterType ListedBoosters[] = {
    BoosterType::Bomb_FishFly, BoosterType::Bomb_Square, BoosterType::Bomb_Rainbow, BoosterType::PastryBag,
    BoosterType::WoodenSpoon,  BoosterType::CakeSpade,   BoosterType::OvenMitten};

int AppSeconds()
{
    return static_cast<int>(engine::Clock::Uptime());
}

} // namespace

void Match3AnalyiticsController::Describe(engine::TypeBuilder<Match3AnalyiticsController>& type)
{
    ENGINE_FIELDS(type, currentP, manualmoves, swapfail, usertag, levelId, completed);
}

// Runs the call at once, before returning, so callers may capture their own parameters by
// reference.
template <class Call>
void Match3AnalyiticsController::WithInstance(Call call)
{
    if (HasInstance())
        call(*Instance());
}

// Points iapHistory at the history that StorageController hands out, without owning it, or at null
// while the storage is not ready. Whoever uses the pointer has to test it first.
void Match3AnalyiticsController::TakePurchaseHistory()
{
    iapHistory = StorageController::HasInstance() && StorageController::Instance()->isReady()
                     ? &StorageController::Instance()->IAPHistory()
                     : nullptr;
}

// Fetches the purchase history first, since InitDepositors reads it at the end. Without a
// GameController the settings stay unset, and booster prices and continue deals are left out of
// the coin sums.
void Match3AnalyiticsController::Init()
{
    TakePurchaseHistory();
    if (GameController::HasInstance()) {
        const Ref<GameController> game = GameController::Instance();
        boosterSettings = game->BoostersSettings();
        gameSettings = game->GameSettings();
        game->OnSoftReset.Add(this, &Match3AnalyiticsController::SoftReset);
    }
    boosterUsed.clear();
    boosterBought.clear();
    currencyReceived.clear();
    tilesRatio.clear();
    InitDepositors();
}

void Match3AnalyiticsController::OnDisable()
{
    if (GameController::HasInstance())
        GameController::Instance()->OnSoftReset.Remove(this, &Match3AnalyiticsController::SoftReset);
}

// Fetches the history before InitDepositors, so the depositor flag comes from the history in force
// after the reset. The level's counters are dropped without a report.
void Match3AnalyiticsController::SoftReset()
{
    TakePurchaseHistory();
    InitDepositors();
    ResetValues();
}

void Match3AnalyiticsController::InitDepositors()
{
    depositorStateOnStart = iapHistory && iapHistory->IsDepositor();
}

// Clears the level's counters, here and in the shared IAPHistory, so it must run only after
// SetTrackData has copied them. The level's type, key and id and the filled trackData stay as they
// were.
void Match3AnalyiticsController::ResetValues()
{
    TakePurchaseHistory();
    completed = false;
    outofmoves = 0;
    swapfail = 0;
    isTutorial = false;
    create_bomb_H = create_bomb_V = create_bomb_FishFly = create_bomb_Square = create_bomb_X = create_bomb_Rainbow =
        create_bomb_Rn = 0;
    stepPurchasesCount = lizzardPurchasesCount = totalMovesCount = spentMovesCount = addedMovesCount = 0;
    levelScoreCount = levelStarCount = 0;
    if (iapHistory) {
        iapHistory->Gross = 0;
        iapHistory->DepositsOnLvl = 0;
        iapHistory->DepositsBeforeLevel = 0;
    }
    boosterUsed.clear();
    boosterBought.clear();
    // Gives each listed booster a zero entry, so it appears in the record even if the level never
    // touches it.
    for (const BoosterType booster : ListedBoosters) {
        boosterUsed[booster] = 0;
        boosterBought[booster] = 0;
    }
    coinsSpent = coinsCouldSpend = 0;
    currencyReceived.clear();
    if (StorageController::HasInstance() && StorageController::Instance()->isReady())
        for (const auto& [currency, amount] : StorageController::Instance()->Progress().Currency())
            currencyReceived[currency] = 0;
    noobHelpCount = 0;
    noobHelpUsed = noobHelpBought = false;
    startTime = endTime = xBoosterCount = 0;
    xBoosterSpeed = 0;
    tilesRatio.clear();
    manualmoves.clear();
    usertag = AppUtils::GetUserTag();
    // The stored moves go together with the counters, so that a level already dealt with is not
    // taken for an unfinished one.
    KeyValueStore::SetString(ManualMovesKey, "");
    KeyValueStore::Save();
}

void Match3AnalyiticsController::OnTutorialStarted()
{
    WithInstance([](Match3AnalyiticsController& self) { self.isTutorial = true; });
}

void Match3AnalyiticsController::CreateBomb(int index)
{
    WithInstance([index](Match3AnalyiticsController& self) {
        // The index picks a counter by its place, so this order must match the numbering of the
        // kinds: 0 adds to create_bomb_H, 2 to create_bomb_FishFly and 6 to create_bomb_Rn. Values
        // such as -1 or 7 count nothing.
        int* const counters[] = {&self.create_bomb_H,      &self.create_bomb_V, &self.create_bomb_FishFly,
                                 &self.create_bomb_Square, &self.create_bomb_X, &self.create_bomb_Rainbow,
                                 &self.create_bomb_Rn};
        if (index >= 0 && index < static_cast<int>(std::size(counters)))
            ++*counters[index];
    });
}

void Match3AnalyiticsController::OnLevelScore(int score)
{
    WithInstance([score](Match3AnalyiticsController& self) { self.levelScoreCount = score; });
}

void Match3AnalyiticsController::OnSetLevelStars(int n)
{
    WithInstance([n](Match3AnalyiticsController& self) { self.levelStarCount = n; });
}

void Match3AnalyiticsController::OnTotalMovesCount(int n)
{
    WithInstance([n](Match3AnalyiticsController& self) { self.totalMovesCount = n; });
}

void Match3AnalyiticsController::OnSpentMovesCount()
{
    WithInstance([](Match3AnalyiticsController& self) { ++self.spentMovesCount; });
}

void Match3AnalyiticsController::OnSwapFailedCount()
{
    WithInstance([](Match3AnalyiticsController& self) { ++self.swapfail; });
}

// Adds the price to coinsCouldSpend, which the record reports as goldValue: the worth of what was
// used, however it was obtained. At a price of 50, buying one booster and using two gives
// coinsSpent 50 and coinsCouldSpend 100.
void Match3AnalyiticsController::OnUseBooster(BoosterType kind)
{
    WithInstance([kind](Match3AnalyiticsController& self) {
        ++self.boosterUsed[kind];
        if (self.boosterSettings)
            self.coinsCouldSpend += self.boosterSettings->GetBoosterPrice(kind);
    });
}

void Match3AnalyiticsController::OnBuyBooster(BoosterType kind)
{
    WithInstance([kind](Match3AnalyiticsController& self) {
        ++self.boosterBought[kind];
        if (self.boosterSettings)
            self.coinsSpent += self.boosterSettings->GetBoosterPrice(kind);
    });
}

void Match3AnalyiticsController::AddContinue(int& purchases, bool lizard)
{
    // Goes up before the lookup, because the new count is the index: with three deals the first
    // continue takes deal 1, the second deal 2, and the third stays at 2. A list of one gives deal
    // 0 each time. The continue is counted even when there are no settings or deals.
    ++purchases;
    if (!gameSettings)
        return;
    const auto& deals = lizard ? gameSettings->lostLizardDeals : gameSettings->failDeals;
    if (deals.empty())
        return;
    // The level counts its fails before it offers a continue, so the first continue takes the deal at 1.
    const auto& deal = deals[std::min<size_t>(purchases, deals.size() - 1)];
    addedMovesCount += deal.moves;
    coinsSpent += deal.price;
    coinsCouldSpend += deal.price;
}

void Match3AnalyiticsController::OnStepPurchase()
{
    WithInstance([](Match3AnalyiticsController& self) { self.AddContinue(self.stepPurchasesCount, false); });
}

// Has a counter of its own, so each kind of continue climbs its own list of deals.
void Match3AnalyiticsController::OnLizzardPurchase()
{
    WithInstance([](Match3AnalyiticsController& self) { self.AddContinue(self.lizzardPurchasesCount, true); });
}

void Match3AnalyiticsController::OnNoobHelp()
{
    WithInstance([](Match3AnalyiticsController& self) {
        self.noobHelpUsed = self.noobHelpBought = true;
        ++self.noobHelpCount;
    });
}

void Match3AnalyiticsController::OnXBooster(Ref<EnergyBottle> bottle)
{
    // The outer lambda runs at once and may borrow bottle by reference. The two handlers run later
    // and hold only the controller, which must still exist when the bottle calls them.
    WithInstance([&](Match3AnalyiticsController& self) {
        bottle->OnBottleFill.Add(&self, [&self](Ref<EnergyBottle>) { ++self.xBoosterCount; });
        bottle->OnBottleLiquidChange.Add(
            &self, [&self](Ref<EnergyBottle> changed) { self.xBoosterFillAmount = changed->Liquid(); });
        self.xBoosterSpeed = bottle->MaxLiquid();
    });
}

// Sums into a fresh map that then replaces currencyReceived, so a second call overwrites the
// first. Rewards of 10 and 5 in one currency give 15.
void Match3AnalyiticsController::OnGetCurrency(const std::vector<Match3Engine::LevelReward>& rewards)
{
    WithInstance([&](Match3AnalyiticsController& self) {
        TrackCurrencyMap received;
        for (const Match3Engine::LevelReward& reward : rewards)
            received[reward.type] += reward.count;
        self.currencyReceived = std::move(received);
    });
}

void Match3AnalyiticsController::OnGetCurrency(const TrackCurrencyMap& currencies)
{
    WithInstance([&](Match3AnalyiticsController& self) { self.currencyReceived = currencies; });
}

// Leaves the event counters alone, so what was reported since the last ResetValues, such as a
// booster bought beforehand, counts toward this level.
void Match3AnalyiticsController::StartMatch3()
{
    WithInstance([](Match3AnalyiticsController& self) {
        using Match3Engine::LevelLoadController;
        self.duration = 0;
        self.startTime = AppSeconds();
        self.totalMovesCount = SessionAssistant::MovesCount();
        self.bundleVersion = ResourceManager::GetGeneralSettings()->MajorBundleVersionInt();
        const auto& field = LevelLoadController::currFieldData;
        if (field && field->levelBalance)
            self.levelVersion = field->levelBalance->levelVersion;
        // Starts from no test group, since the statics may still hold that of a level won before.
        // Both an id and a variant are needed to set it again.
        self.isABLevel = false;
        abGroupName.clear();
        abGroupVariant = 0;
        if (!LevelLoadController::CurrentABGroupId.empty() && LevelLoadController::CurrentABVariant) {
            self.isABLevel = true;
            abGroupName = LevelLoadController::CurrentABGroupId;
            abGroupVariant = LevelLoadController::CurrentABVariant->id;
        }
        self.match3Type = LevelLoadController::Match3Type;
        self.match3Key = LevelLoadController::LevelKey;
        self.levelId = LevelLoadController::CurrentLevel;
        self.tilesRatio.clear();
        // The first entry for a tile number wins: entries of 3 at 20 and 3 at 40 leave 20.
        if (field && field->tRatio)
            for (const auto& ratio : *field->tRatio)
                if (!self.tilesRatio.contains(ratio.number))
                    self.tilesRatio[ratio.number] = ratio.probability;
        self.SetTrackData(false, 0);
        AnalyticsController::TrackLevelSetup(self.trackData);
    });
}

// Weighs the goals equally, whatever their size: 5 of 10 and 10 of 10 give 0.75. The casts make
// the division a fractional one.
float Match3AnalyiticsController::GetFinishRate(const std::vector<std::shared_ptr<Match3Engine::CollectingTask>>& goals)
{
    float sum = 0;
    for (const auto& goal : goals)
        sum += static_cast<float>(goal->Collected()) / static_cast<float>(goal->Need());
    return sum / static_cast<float>(goals.size());
}

// Fills trackData for setup and completion records alike. It also changes the controller: it
// refreshes completed, currentP and usertag, and may update manualmoves and depositorStateOnStart.
void Match3AnalyiticsController::SetTrackData(bool isCompleted, int exit)
{
    TrackLevelData& record = trackData;
    completed = record.completed = isCompleted;
    record.outofmoves = outofmoves;
    record.bundleVersion = bundleVersion;
    record.levelVersion = levelVersion;
    record.ABGroupName = abGroupName;
    record.isABLevel = isABLevel;
    record.type = match3Type;
    record.key = match3Key;
    record.levelId = levelId;
    currentP = record.currentP = KeyValueStore::GetFloat("currentP", 0);

    // A running session supplies its own moves; without one, as when a leftover level is reported,
    // they come from the key-value store. Each source has its own settings switch, and with that
    // off manualmoves stays as it was.
    if (SessionAssistant::main) {
        if (gameSettings && gameSettings->enableUserMoveUpload) {
            manualmoves = SessionAssistant::main->manualMoves;
            engine::Log("replay::SessionAssistant.main  SessionAssistant.main.manualMoves = {}", manualmoves);
        }
    } else if (gameSettings && gameSettings->enableLevelAbortSnapDataUpload) {
        manualmoves = KeyValueStore::GetString(ManualMovesKey);
        engine::Log("replay:: enableLevelAbortSnapDataUpload, the stored manualMoves = {}", manualmoves);
    }
    record.manualmoves = manualmoves;

    usertag = record.usertag = AppUtils::GetUserTag();
    record.retries = retries;
    record.isTutorial = isTutorial;
    if (const auto collect = SessionAssistant::logic.As<CollectLevelLogic>()) {
        record.goals = collect->GetMainTaskList();
        record.finishRate = GetFinishRate(record.goals);
    }

    record.movesTotal = totalMovesCount;
    record.swapfail = swapfail;
    record.movesSpent = spentMovesCount;
    record.movesAdded = addedMovesCount;
    record.levelScore = levelScoreCount;
    record.levelStars = levelStarCount;
    record.x_booster_count = xBoosterCount;
    record.x_booster_speed = xBoosterSpeed;
    record.x_booster_fill_count = xBoosterFillAmount;
    record.gamespeed = KeyValueStore::GetFloat("gamespeed", 1);
    record.lvlexit = exit;
    record.stepPurchases = stepPurchasesCount;
    record.boosterUsed = boosterUsed;
    record.boosterBought = boosterBought;
    record.noobBoosterUsed = noobHelpUsed;
    record.noobBoosterBought = noobHelpBought;
    record.coinsSpent = coinsSpent;
    record.goldValue = coinsCouldSpend;
    record.currencyReceived = currencyReceived;
    record.duration = duration;
    record.create_bomb_H = create_bomb_H;
    record.create_bomb_V = create_bomb_V;
    record.create_bomb_FishFly = create_bomb_FishFly;
    record.create_bomb_Square = create_bomb_Square;
    record.create_bomb_X = create_bomb_X;
    record.create_bomb_Rainbow = create_bomb_Rainbow;
    record.create_bomb_Rn = create_bomb_Rn;

    if (iapHistory) {
        const bool depositor = iapHistory->IsDepositor();
        record.newDepositor = depositor && !depositorStateOnStart;
        record.isDepositor = depositor;
        record.depositsCount = iapHistory->DepositsBeforeLevel + iapHistory->DepositsOnLvl;
        record.gross = iapHistory->Gross;
    }
    record.tilesRatio = tilesRatio;
    // Marks the new depositor as reported, so that later records show a depositor but not a new
    // one.
    if (record.newDepositor)
        depositorStateOnStart = true;
}

// Works out the time played, fills and sends the record, and only then resets, because ResetValues
// zeroes startTime and the counters that the record is built from.
void Match3AnalyiticsController::EndMatch3(bool isCompleted, int exit)
{
    WithInstance([isCompleted, exit](Match3AnalyiticsController& self) {
        engine::Log("event EndMatch3 complete = {} , exit = {}", isCompleted, exit);
        // One reading serves both values, so they agree: a start at 100 and a reading of 163.7
        // give endTime 163 and duration 63.
        const double now = engine::Clock::Uptime();
        self.duration = static_cast<int>(now) - self.startTime;
        self.endTime = static_cast<int>(now);
        self.SetTrackData(isCompleted, exit);
        AnalyticsController::TrackLevelComplete(self.trackData);
        AppTrackerController::TrackLevelCompleteEvents();
        self.ResetValues();
        // Only a completed level left with ExitWon keeps its test group until the next start; a
        // completed level with another exit loses it too.
        if (!(isCompleted && exit == ExitWon)) {
            abGroupName.clear();
            abGroupVariant = 0;
        }
    });
}

void Match3AnalyiticsController::Match3LevelAborted(int exit)
{
    WithInstance([exit](Match3AnalyiticsController& self) {
        // SetTrackData may read this same key again, so the key must not be overwritten until the
        // record is filled.
        const std::string record = KeyValueStore::GetString(ManualMovesKey);
        self.endTime = self.duration = AppSeconds();
        // A text such as 12|77|0.5|moves gives four parts and level 12. Another number of parts,
        // or a first part that does not parse, gives no level.
        const std::vector<std::string> parts = engine::Split(record, "|");
        // A record that is no level's, such as a replay's, is reported with the level held before.
        const std::optional<int> level = parts.size() == 4 ? engine::TryParseInt(parts[0]) : std::nullopt;
        if (level)
            self.levelId = *level;
        else
            engine::Log(" usermoves 存盘格式不正确： level|seed|currentP|moves");
        self.SetTrackData(false, exit);
        AnalyticsController::TrackLevelComplete(self.trackData);
        AppTrackerController::TrackLevelCompleteEvents();
        // Reported once: the next opening of the town finds nothing left over.
        KeyValueStore::SetString(ManualMovesKey, "");
        KeyValueStore::Save();
    });
}

// Names the level within its store key, such as Default.bonus.12 for type Default, key bonus and
// level 12. Ids already stored are found by this form, so changing it would lose them.
std::string Match3Internal::GetLevelInfo(Match3Type type, const std::string& key, int level)
{
    return engine::Format("{0}.{1}.{2}", engine::EnumName(type), key, level);
}

// Replaces any id the level had and saves at once, so that the new one outlasts the run.
std::string Match3Internal::GenerateActualId(Match3Type type, const std::string& key, int level)
{
    const std::string id = engine::NewGuid();
    KeyValueStore::SetString(MATCH3_PREFIX + GetLevelInfo(type, key, level), id);
    KeyValueStore::Save();
    return id;
}

// Makes and stores an id on the first request, so later calls return the same one until it is
// cleared or generated anew.
std::string Match3Internal::GetInternalId(Match3Type type, const std::string& key, int level)
{
    const std::string stored = KeyValueStore::GetString(MATCH3_PREFIX + GetLevelInfo(type, key, level));
    return stored.empty() ? GenerateActualId(type, key, level) : stored;
}

// Writes and saves only when an id is stored, which spares the save when there is nothing to
// clear.
void Match3Internal::ClearId(Match3Type type, const std::string& key, int level)
{
    const std::string storeKey = MATCH3_PREFIX + GetLevelInfo(type, key, level);
    if (!KeyValueStore::GetString(storeKey).empty()) {
        KeyValueStore::SetString(storeKey, "");
        KeyValueStore::Save();
    }
}
