/*
 * Keeps the player's progress usable after a read and in step with the wallet. The wallet exists
 * twice: `currency` is the table that amounts are read from and changed in, and `Currencys` is the
 * list that goes with the save. `InitCurrency` fills the table from the list, and `Update` copies
 * the amounts back. After a read, `OnAfterRead` mends the levels and the list first and builds the
 * table last, so that it starts from mended entries.
 */
#include "player/ProgressData.h"

#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/Match3Settings.h"
#include "player/CurrencySettings.h"

using namespace engine;

namespace {

/// Older content numbers the two kinds of bonus moves from 50.
constexpr int FirstOldBoosterNumber = 50;
// BonusMoves2 is number 21, so the offset is 50 - 21 = 29, and the old numbers 50 and 51 become 21
// and 22.
constexpr int OldBoosterOffset = FirstOldBoosterNumber - static_cast<int>(BoosterType::BonusMoves2);
constexpr int MostOfAnything = std::numeric_limits<int>::max();

// An enum read from a save can hold a number that no enumerator has, so it is looked up among the
// known values.
bool IsCurrency(SoftCurrencyType type)
{
    static const std::vector<SoftCurrencyType> known = EnumValues<SoftCurrencyType>();
    return std::ranges::find(known, type) != known.end();
}

/// Brings a value that a damaged or foreign save holds out of its range back to its nearest end, and says so.
void Mend(int& value, int lowest, int highest, std::string_view name, ReadContext& context)
{
    const int mended = std::clamp(value, lowest, highest);
    if (mended == value)
        return;
    // The report is filed under the field's name, which is how `MendLevels` learns afterwards that
    // a level was mended.
    const ReadContext::Scope scope(context, name);
    context.OutOfRange(fmt::format("{} is out of range, and {} is taken", value, mended));
    value = mended;
}

} // namespace

void ProgressData::CurrencyData::Describe(engine::TypeBuilder<CurrencyData>& builder)
{
    ENGINE_FIELDS(builder, type, value);
}

void ProgressData::AchievementData::Describe(engine::TypeBuilder<AchievementData>& type)
{
    ENGINE_FIELDS(type, id, value);
}

void ProgressData::DevToDev::Describe(engine::TypeBuilder<DevToDev>& type)
{
    ENGINE_FIELDS(type, lastSaveTime, coinsSpent);
}

void ProgressData::TourClaim::Describe(engine::TypeBuilder<TourClaim>& type)
{
    ENGINE_FIELDS(type, kind, tournament, place);
}

// The table `currency` is not among the fields, since `Currencys` carries its amounts.
void ProgressData::Describe(TypeBuilder<ProgressData>& type)
{
    ENGINE_FIELDS(type, Hearts, SafeBoxCoinCount, CurrentP, FireBoostersScore, LastFortuneWheelRunTime,
                  LastFreeBoxGetTime, LastGemShopDiscountTime, LastGemShopDiscountIndex, LastQuitGameTime, PropCount,
                  DailyHint, BagHint, BagUnlock, ListOpenedBox);
    ENGINE_FIELDS(type, Match3Level, MaxMatch3Level, LastMapBoxLevel, LastRndLevelBoxLevel, DegreeOfDifficulties,
                  Match3LevelStarted, additionalMatch3Levels);
    ENGINE_FIELDS(type, WaitingForNextHeart, NextHeartRecoveryTime, InfinityLivesStartTime, InfinityLivesFinishTime,
                  InfinityTimedBoosterStartTime, InfinityTimedBoosterFinishTime, InfinityDoubleCollectStarTime,
                  InfinityDoubleCollectFinishTime);
    ENGINE_FIELDS(type, SaveTime, LastShowWinningPopTime, LastShowGuyFawkesNightPopTime, RankAwardIndex, WinningStreak,
                  LosingStreak, ChainWin, ChainLost);
    ENGINE_FIELDS(type, UsedMessegesEver, InviteFriendsAttemtsCount, LastLevelWithInviteFriends,
                  LastLevelWithFacebookReminder, FacebookReminderAttemtsCount, LevelsInRowWithOutFail,
                  LastLevelCompleted, EverLoginToFacebook, GiveFBGift, EverRatedUs, EverFollowUs, EverShowInputDialog,
                  EverInputInviteCode, StarEventTour, ClanEventTour, OpenTourClaims, PaidTourClaims,
                  StarTourGiftGranted, BuildNumber, LastSaveBuildNumber, ScheduledFUEs, UnconfirmedClanPrice,
                  GivenOnceGifts);
    ENGINE_FIELDS(type, Boosters, BoostsUsedCounter, UnlimitedLivesScraps, CompletedAchievements, syncValue, Currencys,
                  deviceid, devToDev);
}

// The wallet stays empty here and is filled at its first use, or after a save is read.
ProgressData::ProgressData()
    : Hearts(ResourceManager::GetGameSettings()->maxHearts),
      LastFortuneWheelRunTime(DateTimeUtils::DateTimeToUnixTime(DateTime(2018, 8, 9))),
      BuildNumber(ResourceManager::GetGeneralSettings()->GetBuildNumber())
{
    AddMissingTracks();
}

// Stamps the data with the build, time and device, and brings the list up to date with the wallet.
// `Apply` later compares the clock with this SaveTime.
void ProgressData::Update()
{
    BuildNumber = ResourceManager::GetGeneralSettings()->GetBuildNumber();
    SaveTime = DateTimeUtils::GetCurrentTime();
    deviceid = AppUtils::GetDeviceId();
    TryInitCurrency();
    for (CurrencyData& entry : Currencys)
        entry.value = currency.Get(entry.type, entry.value);
    // Tracks that the settings have gained are added; those already held keep their level.
    AddMissingTracks();
}

void ProgressData::Apply()
{
    // Setting the clock back must not lengthen a period.
    if (DateTimeUtils::GetCurrentTime() < SaveTime) {
        EndInfinityLives();
        EndTimedBoosters();
        InfinityDoubleCollectStarTime = InfinityDoubleCollectFinishTime = {};
    }
    // `SetCurrency` passes over types that the wallet lacks, so an entry of an unknown currency
    // stays in the list alone.
    for (const CurrencyData& entry : Currencys)
        SetCurrency(entry.value, entry.type);
    AddMissingTracks();
}

void ProgressData::OnAfterRead(ReadContext& context)
{
    Mend(Hearts, 0, HeartCap, "Hearts", context);
    // Every booster has its place in these lists: a shorter one lost the counts after its end, which read as 0.
    for (auto [list, name] : {std::pair{&Boosters, "Boosters"}, std::pair{&BoostsUsedCounter, "BoostsUsedCounter"}}) {
        // A list with more than the 23 known places is left whole.
        if (list->size() >= BoosterTypeCount)
            continue;
        const ReadContext::Scope scope(context, name);
        // A list already reported as a whole is not reported again, but it is still filled up
        // below.
        if (!context.Reported(""))
            context.OutOfRange(fmt::format("{} counts where {} belong, and 0 is taken for the others", list->size(),
                                           BoosterTypeCount));
        list->resize(BoosterTypeCount);
    }
    for (size_t i = 0; i < Boosters.size(); ++i) {
        if (Boosters[i] >= 0)
            continue;
        const ReadContext::Scope list(context, "Boosters");
        const ReadContext::Scope slot(context, i);
        context.OutOfRange(fmt::format("{} is out of range, and 0 is taken", Boosters[i]));
        Boosters[i] = 0;
    }
    MendLevels(context);
    MendCurrencies(context);
    // Called outright and not through `TryInitCurrency`, so that the amounts just read replace
    // those of a table that is already filled.
    InitCurrency();
}

void ProgressData::MendLevels(ReadContext& context)
{
    // The level after the last stands for a player who has won them all.
    if (const int last = ResourceManager::GetGameSettings()->GetMaxMatch3Level(Match3Type::Default, ""); last > 0) {
        // With 200 levels, 1 to 201 pass. A Match3Level of 5000 beside a MaxMatch3Level of 40
        // becomes 201 here, which files a report, and because of that report it then takes the 40
        // below.
        Mend(Match3Level, 1, last + 1, "Match3Level", context);
        Mend(MaxMatch3Level, 1, last + 1, "MaxMatch3Level", context);
    }
    // A level that had to be mended is not known, and no guess may open levels that were never reached: it takes the
    // other one, which the save bears out, or else the first.
    const bool next = context.Reported("Match3Level");
    // Both questions are put before `take` runs, since `take` files reports of its own under the
    // same names.
    const bool highest = context.Reported("MaxMatch3Level");
    const auto take = [&](int& level, int taken, std::string_view name) {
        if (level == taken)
            return;
        const ReadContext::Scope scope(context, name);
        context.OutOfRange(fmt::format("{} is not known, and {} is taken", level, taken));
        level = taken;
    };
    // With both unknown, neither can vouch for the other.
    if (next && highest) {
        take(Match3Level, 1, "Match3Level");
        take(MaxMatch3Level, 1, "MaxMatch3Level");
    } else if (next) {
        take(Match3Level, MaxMatch3Level, "Match3Level");
    } else if (highest) {
        take(MaxMatch3Level, Match3Level, "MaxMatch3Level");
    }
}

// Works in two passes: the first marks the entries that name no currency of their own and collects
// the types that the others hold, the second gives each marked entry a type or drops it.
void ProgressData::MendCurrencies(ReadContext& context)
{
    const ReadContext::Scope list(context, "Currencys");
    // Every save holds its wallet: without an entry, coins and stars would start again at their first amounts.
    if (Currencys.empty() && !context.Reported(""))
        context.OutOfRange("holds no currency, and each takes its first amount");
    // An entry whose type had to be mended, or that repeats an earlier one's, names no currency of its own.
    std::vector<bool> lost(Currencys.size());
    std::vector<SoftCurrencyType> held;
    for (size_t i = 0; i < Currencys.size(); ++i) {
        const ReadContext::Scope element(context, i);
        // Only the amount is mended here, so an entry with a negative amount stays in the wallet
        // with 0.
        Mend(Currencys[i].value, 0, MostOfAnything, "value", context);
        // No currency has a number below 0.
        lost[i] = context.Reported("type") || static_cast<int>(Currencys[i].type) < 0 ||
                  std::ranges::find(held, Currencys[i].type) != held.end();
        // A type of 0 or above that the game doesn't know also counts as held, which lets the last
        // branch of the second pass keep its entry.
        if (!lost[i])
            held.push_back(Currencys[i].type);
    }
    // It can only be the currency that the save lacks, when one alone is lacking; else it is dropped.
    std::vector<SoftCurrencyType> lacking;
    for (const CurrencySettingsItem& item : ResourceManager::GetCurrencySettings()->availableCurrency)
        if (std::ranges::find(held, item.type) == held.end())
            lacking.push_back(item.type);
    // If the settings listed just coins and stars, a save with coins 120 and coins 35 would have
    // one lost entry and only stars lacking, so the second entry would become 35 stars. With two
    // lost entries nothing tells which is which, and both go.
    const bool known = std::ranges::count(lost, true) == 1 && lacking.size() == 1;
    // Runs backwards, so that erasing an entry doesn't shift those still to come away from their
    // flags in `lost`.
    for (size_t i = Currencys.size(); i-- > 0;) {
        const ReadContext::Scope element(context, i);
        const ReadContext::Scope type(context, "type");
        if (lost[i] && known) {
            context.OutOfRange(fmt::format("{} names no currency of its own, and {}, which the save lacks, is taken",
                                           static_cast<int>(Currencys[i].type), static_cast<int>(lacking[0])));
            Currencys[i].type = lacking[0];
        } else if (lost[i]) {
            context.OutOfRange(fmt::format("{} names no currency of its own, and the entry is dropped",
                                           static_cast<int>(Currencys[i].type)));
            Currencys.erase(Currencys.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!IsCurrency(Currencys[i].type)) {
            LogWarning("The save's currency {} is none that the game knows: it is kept, out of the wallet",
                       static_cast<int>(Currencys[i].type));
        }
    }
}

const ProgressData::CurrencyTable& ProgressData::Currency()
{
    TryInitCurrency();
    return currency;
}

// An empty table stands for one that was not filled yet.
void ProgressData::TryInitCurrency()
{
    if (currency.empty())
        InitCurrency();
}

void ProgressData::InitCurrency()
{
    // Also those that the settings don't list: an event's currency is known only to the save.
    for (const CurrencyData& entry : Currencys) {
        // Types that the game doesn't know stay in the list and never enter the table from here.
        if (IsCurrency(entry.type))
            currency[entry.type] = entry.value;
    }
    // The start amount goes only to currencies that the save lacks; a saved 0 stays 0.
    for (const CurrencySettingsItem& item : ResourceManager::GetCurrencySettings()->availableCurrency) {
        if (!HasCurrency(item.type))
            currency[item.type] = item.startValue;
    }
    // Gives each currency of the table its entry in the list, because `Update` copies back only
    // into entries that exist.
    for (const auto& [type, amount] : currency)
        MirrorOf(type).value = amount;
}

// Finds the saved entry of a currency or appends one. The reference holds only until the list next
// grows or loses an entry.
ProgressData::CurrencyData& ProgressData::MirrorOf(SoftCurrencyType type)
{
    const auto found = std::ranges::find(Currencys, type, &CurrencyData::type);
    return found != Currencys.end() ? *found : Currencys.emplace_back(type);
}

int ProgressData::GetCurrency(SoftCurrencyType type)
{
    // The table may hold a debt, which reads as 0: adding -8 to 5 stores -3, and this returns 0.
    // The type must be in the table.
    return std::max(Currency().at(type), 0);
}

void ProgressData::AddCurrency(int value, SoftCurrencyType type)
{
    // Unlike `GetCurrency`, this doesn't fill the table first, so the wallet must already be set
    // up and hold the type.
    int& amount = currency.at(type);
    // The sum is made in 64 bits, where two ints can't overflow: 2147483647 + 1 stays at
    // 2147483647 and doesn't wrap round.
    amount = static_cast<int>(
        std::clamp<int64_t>(int64_t{amount} + value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Changes the table alone, and only for a type that it holds; the list follows at the next
// `Update`.
void ProgressData::SetCurrency(int value, SoftCurrencyType type)
{
    if (HasCurrency(type))
        currency[type] = value;
}

// Unlike `SetCurrency`, this adds a type that the wallet lacks, and writes the list at once.
void ProgressData::SetHiddenCurrency(int value, SoftCurrencyType type)
{
    // The table has to be filled first: the new type would otherwise make it non-empty, and
    // `TryInitCurrency` would then skip loading the others.
    TryInitCurrency();
    MirrorOf(type).value = currency[type] = value;
}

int ProgressData::GetBooster(BoosterType type) const
{
    const int number = static_cast<int>(type);
    // An old 51 gives 51 - 29 = 22, which is BonusMoves3. Numbers below 50 are used as they are,
    // and one outside the list counts as 0.
    const int index = number >= FirstOldBoosterNumber ? number - OldBoosterOffset : number;
    return index >= 0 && index < std::ssize(Boosters) ? Boosters[index] : 0;
}

bool ProgressData::HasAnyBooster() const
{
    return std::ranges::any_of(Boosters, [](int count) { return count > 0; });
}

void ProgressData::UpdateCurrentP(int p)
{
    // `p` may be negative; the total stops at 0.
    CurrentP = std::max(CurrentP + p, 0);
    Log("dod::  UpdateCurrentP P= {}", CurrentP);
}

void ProgressData::SavePauseUITime()
{
    LastQuitGameTime = DateTimeUtils::GetCurrentTime();
}

void ProgressData::UpdateSyncValue()
{
    syncValue = std::to_string(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Goes by the key alone, so where tracks of several types share it, the first in the list is
// returned. The pointer holds only until a track is added.
AdditionalMatch3Data* ProgressData::GetMatch3Data(const std::string& key)
{
    const auto found = std::ranges::find(additionalMatch3Levels, key, &AdditionalMatch3Data::key);
    return found != additionalMatch3Levels.end() ? &*found : nullptr;
}

AdditionalMatch3Data* ProgressData::FindMatch3Data(const std::string& key, Match3Type type)
{
    const auto found = std::ranges::find_if(additionalMatch3Levels, [&](const AdditionalMatch3Data& track) {
        return track.key == key && track.type == type;
    });
    return found != additionalMatch3Levels.end() ? &*found : nullptr;
}

// Never fails: a track that is missing is added at level 1. Adding another may move the list and
// leave this reference dangling.
AdditionalMatch3Data& ProgressData::GetMatch3Data(const std::string& key, Match3Type type)
{
    AdditionalMatch3Data* track = FindMatch3Data(key, type);
    return track ? *track : AddMatch3Data(key, type);
}

AdditionalMatch3Data& ProgressData::AddMatch3Data(const std::string& key, Match3Type type)
{
    return additionalMatch3Levels.emplace_back(type, key, 1);
}

void ProgressData::AddMissingTracks()
{
    for (const AdditionalMatch3Data& track : ResourceManager::GetMatch3Settings()->match3List) {
        // Key and type together identify a track. A missing one is copied with the level that the
        // settings give it, not the 1 of `AddMatch3Data`.
        if (!FindMatch3Data(track.key, track.type))
            additionalMatch3Levels.push_back(track);
    }
}
