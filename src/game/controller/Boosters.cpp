/*
 * Keeps the player's boosters: how many there are, how they are bought, used and given, and which
 * are chosen for a level. Counts live in the progress data, while the choice is held in the
 * controller's own list with at most one booster marked as free. Buying, using and unlock gifts
 * change the count first, then ask for a save, and then report to analytics. The choice also feeds
 * the difficulty points, which drop for chosen boosters that the player owns.
 */
#include "game/GameController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "content/ResourceManager.h"
#include "engine/data/KeyValueStore.h"
#include "match3/level/LevelLoadController.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/boosters/BoostersSettings.h"
#include "quests/fue/FUEController.h"

using namespace engine;
using Match3Engine::LevelLoadController;
using BackOffice = AppBackofficeAnalyticsController;

namespace {

constexpr int UnlockGift = 3;
/// Up to this difficulty a level has fixed difficulty points instead of the player's own.
constexpr int HighestEasyDifficulty = 2;
constexpr float EasyLevelPoints = 20;

// The source is taken from the type of the level loaded last, so a report belongs to whatever
// LevelLoadController holds at the time of the call.
void ReportInLevel(BoosterType type, int action, int amount, int price = 0)
{
    BackOffice::ProductMovements(AnalyticsConstants::GetProductByBooster(type),
                                 AnalyticsConstants::GetMovementSourceId(LevelLoadController::Match3Type), action,
                                 amount, price, "Match3");
}

} // namespace

const Asset<::BoostersSettings>& GameController::BoostersSettings() const
{
    if (!boostersSettings)
        ResourceManager::FailForSettings("SettingsBundles/BoosterSettings");
    return boostersSettings;
}

int GameController::GetBoosterCount(BoosterType type) const
{
    return GetProgress().GetBooster(type);
}

// Lists boosters with a count of zero as well, so a caller finds an entry for each type named
// here. A new booster type must be added to this list to appear.
OrderedMap<BoosterType, int> GameController::GetBoosters() const
{
    using enum BoosterType;
    OrderedMap<BoosterType, int> stock;
    for (const BoosterType type : {Bomb_H, Bomb_V, Bomb_FishFly, Bomb_Square, Bomb_X, Bomb_Rainbow, WoodenSpoon,
                                   OvenMitten, PastryBag, CakeSpade, BonusMoves, BonusTime, BonusMoves2, BonusMoves3})
        stock[type] = GetBoosterCount(type);
    return stock;
}

bool GameController::IsAnyBoosterExists() const
{
    return GetProgress().HasAnyBooster();
}

void GameController::AddBooster(BoosterType type, int amount)
{
    GetProgress().AddBooster(type, amount);
}

bool GameController::TryBuy3Boosters(BoosterType boosterType, bool /*fromMatch3*/, int boosterCount)
{
    // The price is taken once for the whole batch and isn't multiplied by the count: at a price of
    // 900, a count of 3 costs 900.
    return TryBuyBoostersAt(BoostersSettings()->GetBoosterPrice(boosterType), boosterType, boosterCount);
}

bool GameController::TryBuyBoostersAt(int price, BoosterType boosterType, int boosterCount)
{
    {
        // The coins go and the boosters come in one save, so a game ended in between keeps both or neither.
        const HeldSaves held(*StorageController::Instance());
        // Nothing has changed yet when this fails, so no booster is added, saved or reported. A
        // negative price is refused here too.
        if (!TrySpendCoins(price))
            return false;
        AddBooster(boosterType, boosterCount);
    }
    // Asked for after the block has ended and released the held saves. The reports follow, so they
    // cover only completed purchases.
    StorageController::Instance()->SaveAll(true);
    ReportInLevel(boosterType, BackOffice::Bought, boosterCount, price);
    AnalyticsController::TrackCoinsSpent(price, TrackCoinsData(EnumName(boosterType), "boosters"));
    return true;
}

bool GameController::UseBooster(BoosterType type)
{
    Log("GameController UseBooster:: type{}", EnumName(type));
    // Keeps the count from going below zero; a refused use is neither saved nor reported.
    if (GetBoosterCount(type) < 1)
        return false;
    AddBooster(type, -1);
    StorageController::Instance()->SaveAll(true);
    ReportInLevel(type, BackOffice::Used, 1);
    return true;
}

int GameController::BoosterUnlockMinMatch3Level(BoosterType type) const
{
    return BoostersSettings()->GetBoosterMinMatch3Level(type);
}

bool GameController::IsBoosterLocked(BoosterType type) const
{
    return GetMatch3Level() < BoosterUnlockMinMatch3Level(type);
}

void GameController::AddBoostersReward()
{
    BoosterType kind{};
    // This call fills in `kind`, so it comes first, and `kind` has a meaning only when the call
    // returns true.
    if (!BoostersSettings()->IsNewBoosterUnlocked(GetMatch3Level(), kind) ||
        LevelLoadController::Match3Type != Match3Type::Default)
        return;
    GrantUnlockGift(kind);
    FUEController::ScheduleFUE(FUEController::GetUnlockBoosterFUEKey(kind));
    ReportInLevel(kind, BackOffice::Rewarded, UnlockGift);
}

// Gives the boosters once per kind and returns false when they were given before. The mark and the
// boosters go into the progress before the save, so that save carries both.
bool GameController::GrantUnlockGift(BoosterType kind)
{
    // The enum's number becomes part of the stored key: a kind with value 7 gives "newbiebbb_7".
    // Renumbering BoosterType would detach players from the gifts they have already had.
    const std::string key = "newbiebbb_" + std::to_string(static_cast<int>(kind));
    if (IsOnceGiftGiven(key))
        return false;
    MarkOnceGiftGiven(key);
    AddBooster(kind, UnlockGift);
    StorageController::Instance()->SaveAll(true);
    return true;
}

bool GameController::IsOnceGiftGiven(const std::string& key) const
{
    // A gift counts as given if either place says so. MarkOnceGiftGiven writes only to the
    // progress, but a 1 in the key-value store is honoured too.
    return std::ranges::find(GetProgress().GivenOnceGifts, key) != GetProgress().GivenOnceGifts.end() ||
           KeyValueStore::GetInt(key) == 1;
}

void GameController::MarkOnceGiftGiven(const std::string& key)
{
    if (!IsOnceGiftGiven(key))
        GetProgress().GivenOnceGifts.push_back(key);
}

void GameController::SelectBooster(BoosterType type)
{
    // Keeps each type in the list once. Choosing a type again also leaves its free mark alone.
    if (IsBoosterSelected(type))
        return;
    _selectedBoosters.push_back(type);
    // An ordinary choice isn't free, so a mark left over from an earlier free choice of this type
    // is removed.
    if (freeBooster == type)
        freeBooster.reset();
}

void GameController::SelectFreeBooster(BoosterType type)
{
    SelectBooster(type);
    // Must follow SelectBooster, which would clear the mark again. A booster that was already
    // chosen becomes free as well.
    freeBooster = type;
}

void GameController::OnBoosterButtonClick(BoosterType type)
{
    IsBoosterSelected(type) ? DeselectBooster(type) : SelectBooster(type);
}

bool GameController::IsBoosterSelected(BoosterType type) const
{
    return std::ranges::find(_selectedBoosters, type) != _selectedBoosters.end();
}

float GameController::GetBoosterCompensation() const
{
    // Without a balance, or with its values unset, both numbers are 0, which leads to the fixed
    // easy points below.
    const auto& balance = LevelLoadController::currLevelBalance;
    const int difficulty = balance ? balance->difficulty.value_or(0) : 0;
    const int levelP = balance ? balance->levelP.value_or(0) : 0;
    Log("levelP = {}", levelP);

    // The level's own value wins when it is above zero. Otherwise difficulty 3 and up takes the
    // player's CurrentP, and 2 or less takes 20. So levelP 35 gives 35 at any difficulty, while
    // levelP 0 with difficulty 2 gives 20.
    float points = levelP > 0 ? levelP : difficulty > HighestEasyDifficulty ? GetProgress().CurrentP : EasyLevelPoints;
    using enum BoosterType;
    for (const BoosterType type : {Bomb_Square, Bomb_Rainbow, Bomb_FishFly, Bomb_H}) {
        // A booster must be both owned and chosen to count. With two such boosters the points drop
        // by twice boosterToMove * moveToP.
        if (GetBoosterCount(type) > 0 && IsBoosterSelected(type))
            points -= boosterToMove * moveToP;
    }
    return points;
}
