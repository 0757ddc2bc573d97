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
constexpr int OldBoosterOffset = FirstOldBoosterNumber - static_cast<int>(BoosterType::BonusMoves2);
constexpr int MostOfAnything = std::numeric_limits<int>::max();

bool IsCurrency(SoftCurrencyType type)
{
    static const std::vector<SoftCurrencyType> known = EnumValues<SoftCurrencyType>();
    return std::ranges::find(known, type) != known.end();
}

/// The value of a field that the save's mending names, or null.
template <class Progress>
auto ValueNamed(Progress& progress, const std::string& name) -> decltype(&progress.Hearts)
{
    if (name == "Hearts")
        return &progress.Hearts;
    if (name == "Match3Level")
        return &progress.Match3Level;
    if (name == "MaxMatch3Level")
        return &progress.MaxMatch3Level;
    for (size_t i = 0; i < progress.Boosters.size(); ++i)
        if (name == fmt::format("Boosters[{}]", i))
            return &progress.Boosters[i];
    return nullptr;
}

} // namespace

void ProgressData::CurrencyData::Describe(engine::TypeBuilder<CurrencyData>& builder)
{
    // Read by hand, so that an entry of a type that no currency has costs only itself, and a huge amount does not
    // wrap around to another.
    builder.Property(
        "type", [](const CurrencyData& entry) { return Json(static_cast<int>(entry.type)); },
        [](CurrencyData& entry, const Json& stored) {
            if (!std::isnan(stored.AsDouble(NAN)))
                entry.type = static_cast<SoftCurrencyType>(stored.AsInt());
            else if (const auto named = ParseEnum<SoftCurrencyType>(stored.AsString()))
                entry.type = *named;
            else
                entry.unreadable = true;
        });
    builder.Property(
        "value", [](const CurrencyData& entry) { return Json(entry.value); },
        [](CurrencyData& entry, const Json& stored) {
            // The game never writes an amount as null: it was lost, and is mended as one out of range.
            if (stored.IsNull()) {
                entry.clamped = true;
                LogWarning("The save's amount of currency {} is null, and {} is taken", static_cast<int>(entry.type),
                           entry.value);
                return;
            }
            if (std::isnan(stored.AsDouble(NAN)))
                throw Error("a currency's value is not a number");
            const int64_t amount = stored.AsInt64();
            entry.value = static_cast<int>(std::clamp<int64_t>(amount, 0, MostOfAnything));
            entry.clamped = entry.value != amount;
            if (entry.clamped)
                LogWarning("The save's amount {} of currency {} is out of range, and {} is taken", amount,
                           static_cast<int>(entry.type), entry.value);
        });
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
    // Read wide, so that a count too big for an int is known by its slot and can be given back from the last good copy.
    type.Property(
        "Boosters",
        [](const ProgressData& progress) {
            return std::vector<std::int64_t>(progress.Boosters.begin(), progress.Boosters.end());
        },
        [](ProgressData& progress, const std::vector<std::int64_t>& counts) {
            progress.Boosters.assign(counts.size(), 0);
            for (size_t i = 0; i < counts.size(); ++i) {
                const std::int64_t count = std::clamp<std::int64_t>(counts[i], 0, MostOfAnything);
                progress.Boosters[i] = static_cast<int>(count);
                if (count == counts[i])
                    continue;
                const std::string name = fmt::format("Boosters[{}]", i);
                LogWarning("The save's {} of {} is out of range, and {} is taken", name, counts[i], count);
                progress.mendedFields.push_back(name);
            }
        });
    ENGINE_FIELDS(type, BoostsUsedCounter, UnlimitedLivesScraps, CompletedAchievements, syncValue, Currencys, deviceid,
                  devToDev);
}

ProgressData::ProgressData()
    : Hearts(ResourceManager::GetGameSettings()->maxHearts),
      LastFortuneWheelRunTime(DateTimeUtils::DateTimeToUnixTime(DateTime(2018, 8, 9))),
      BuildNumber(ResourceManager::GetGeneralSettings()->GetBuildNumber())
{
    AddMissingTracks();
}

void ProgressData::Update()
{
    BuildNumber = ResourceManager::GetGeneralSettings()->GetBuildNumber();
    SaveTime = DateTimeUtils::GetCurrentTime();
    deviceid = AppUtils::GetDeviceId();
    TryInitCurrency();
    for (CurrencyData& entry : Currencys)
        entry.value = currency.Get(entry.type, entry.value);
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
    for (const CurrencyData& entry : Currencys)
        SetCurrency(entry.value, entry.type);
    AddMissingTracks();
}

void ProgressData::OnAfterRead()
{
    MendValues();
    InitCurrency();
}

/// A value that a damaged or foreign save holds out of its range goes back to its nearest end. True when it had to.
bool ProgressData::Mend(int& value, int lowest, int highest, const std::string& name)
{
    const int mended = std::clamp(value, lowest, highest);
    if (mended == value)
        return false;
    LogWarning("The save's {} of {} is out of range, and {} is taken", name, value, mended);
    value = mended;
    mendedFields.push_back(name);
    return true;
}

void ProgressData::MendValues()
{
    // The booster counts were brought into range as they were read.
    bool mended = !mendedFields.empty();
    mended |= Mend(Hearts, 0, HeartCap, "Hearts");
    // The level after the last stands for a player who has won them all.
    if (const int last = ResourceManager::GetGameSettings()->GetMaxMatch3Level(Match3Type::Default, ""); last > 0) {
        mended |= Mend(Match3Level, 1, last + 1, "Match3Level");
        mended |= Mend(MaxMatch3Level, 1, last + 1, "MaxMatch3Level");
    }
    mended |= std::ranges::any_of(Currencys, &CurrencyData::clamped);
    MendedOnRead = mended;
    std::erase_if(Currencys, [](const CurrencyData& entry) {
        if (entry.unreadable)
            LogWarning("The save's currency entry of a type that names no currency is dropped");
        return entry.unreadable;
    });
    for (CurrencyData& entry : Currencys) {
        if (!IsCurrency(entry.type))
            LogWarning("The save's currency {} is none that the game knows: it is kept, out of the wallet",
                       static_cast<int>(entry.type));
    }
}

void ProgressData::TakeBackMendedFrom(const ProgressData& copy)
{
    // The mending only guesses: up to the top of the range it gives what was never earned (every level open, two
    // billion coins), down to the bottom it takes what was. The copy holds what the player had.
    const auto takeBack = [](int& value, int kept, std::string_view name) {
        if (kept == value)
            return;
        LogWarning("The save's {} is taken from its last good copy: {} rather than {}", name, kept, value);
        value = kept;
    };
    for (const std::string& name : mendedFields)
        if (const int* kept = ValueNamed(copy, name))
            takeBack(*ValueNamed(*this, name), *kept, name);
    bool wallet = false;
    for (CurrencyData& entry : Currencys) {
        const auto kept = std::ranges::find(copy.Currencys, entry.type, &CurrencyData::type);
        if (entry.clamped && kept != copy.Currencys.end() && kept->value != entry.value) {
            takeBack(entry.value, kept->value, fmt::format("amount of currency {}", static_cast<int>(entry.type)));
            wallet = true;
        }
    }
    if (wallet) {
        currency.clear();
        InitCurrency();
    }
}

const ProgressData::CurrencyTable& ProgressData::Currency()
{
    TryInitCurrency();
    return currency;
}

void ProgressData::TryInitCurrency()
{
    if (currency.empty())
        InitCurrency();
}

void ProgressData::InitCurrency()
{
    // Also those that the settings don't list: an event's currency is known only to the save.
    for (const CurrencyData& entry : Currencys) {
        if (IsCurrency(entry.type))
            currency[entry.type] = entry.value;
    }
    for (const CurrencySettingsItem& item : ResourceManager::GetCurrencySettings()->availableCurrency) {
        if (!HasCurrency(item.type))
            currency[item.type] = item.startValue;
    }
    for (const auto& [type, amount] : currency)
        MirrorOf(type).value = amount;
}

ProgressData::CurrencyData& ProgressData::MirrorOf(SoftCurrencyType type)
{
    const auto found = std::ranges::find(Currencys, type, &CurrencyData::type);
    return found != Currencys.end() ? *found : Currencys.emplace_back(type);
}

int ProgressData::GetCurrency(SoftCurrencyType type)
{
    return std::max(Currency().at(type), 0);
}

void ProgressData::AddCurrency(int value, SoftCurrencyType type)
{
    int& amount = currency.at(type);
    amount = static_cast<int>(
        std::clamp<int64_t>(int64_t{amount} + value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ProgressData::SetCurrency(int value, SoftCurrencyType type)
{
    if (HasCurrency(type))
        currency[type] = value;
}

void ProgressData::SetHiddenCurrency(int value, SoftCurrencyType type)
{
    TryInitCurrency();
    MirrorOf(type).value = currency[type] = value;
}

int ProgressData::GetBooster(BoosterType type) const
{
    const int number = static_cast<int>(type);
    const int index = number >= FirstOldBoosterNumber ? number - OldBoosterOffset : number;
    return index >= 0 && index < std::ssize(Boosters) ? Boosters[index] : 0;
}

bool ProgressData::HasAnyBooster() const
{
    return std::ranges::any_of(Boosters, [](int count) { return count > 0; });
}

void ProgressData::UpdateCurrentP(int p)
{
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
        if (!FindMatch3Data(track.key, track.type))
            additionalMatch3Levels.push_back(track);
    }
}
