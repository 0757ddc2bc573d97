/*
 * Keeps timed periods for infinite lives, timed boosters and doubled collecting, each as a flag on
 * the controller plus a start and a finish time in the player's progress. The Use methods start or
 * extend a period through Period, while the time-left getters compare the saved finish with the
 * clock. Nothing here counts down: a flag stays up until a Set or Update call lowers it.
 * Period::Use goes by the flag and not by the clock, so the flags have to be refreshed from the
 * saved times before a period is used.
 */
#include "game/GameController.h"

#include "core/DateTimeUtils.h"
#include "player/StorageController.h"

using namespace engine;

namespace {

/// One period: its flag and event on the controller, and its times in the save.
struct Period {
    // References, so Use writes straight into the controller and the save although it is const.
    bool& running;
    Event<bool>& changed;
    int& start;
    int& finish;

    void Use(int seconds) const
    {
        // Time is added to the old finish and the start stays: with a finish of 1000, 600 more
        // seconds give 1600. The event fires even though the flag does not change.
        if (running) {
            changed.Raise(true);
            finish += seconds;
            return;
        }
        start = DateTimeUtils::GetCurrentTime();
        finish = start + seconds;
        // The flag and both times are set before the event, so a listener that reads them sees the
        // new period.
        running = true;
        changed.Raise(true);
    }
};

void SetFlag(bool& flag, bool value, const Event<bool>& changed)
{
    // Listeners hear of real changes only; setting the same value again is silent.
    if (std::exchange(flag, value) != value)
        changed.Raise(value);
}

bool IsAhead(int finish)
{
    // The finishing second still counts: at 1000 a finish of 1000 is ahead, though SecondsUntil
    // already gives 0. A finish of zero is long past.
    return finish >= DateTimeUtils::GetCurrentTime();
}

int SecondsUntil(int finish)
{
    return IsAhead(finish) ? finish - DateTimeUtils::GetCurrentTime() : 0;
}

bool WasClockSetBack()
{
    return DateTimeUtils::GetCurrentTime() < StorageController::Instance()->GetLastSessionTime();
}

std::optional<TimedBooster> SlotOf(BoosterType type)
{
    // Types without a timed slot give an empty result, which the callers read as not infinite.
    switch (type) {
    case BoosterType::Bomb_FishFly: return TimedBooster::FishFly;
    case BoosterType::Bomb_Rainbow: return TimedBooster::Rainbow;
    case BoosterType::Bomb_H: return TimedBooster::StrippedBomb;
    case BoosterType::Bomb_Square: return TimedBooster::SquareBomb;
    case BoosterType::Bomb_Splash: return TimedBooster::Splash;
    default: return {};
    }
}

} // namespace

void GameController::SetIsInfiniteLives(bool value)
{
    SetFlag(isInfiniteLives, value, OnIsInfiniteLivesChange);
}

void GameController::UseInfinityLives(int seconds)
{
    ProgressData& progress = GetProgress();
    Period{isInfiniteLives, OnIsInfiniteLivesChange, progress.InfinityLivesStartTime, progress.InfinityLivesFinishTime}
        .Use(seconds);
}

int GameController::GetInfinityLivesTimeLeft() const
{
    return SecondsUntil(GetProgress().InfinityLivesFinishTime);
}

void GameController::UpdateInfinityLives()
{
    SetIsInfiniteLives(IsAhead(GetProgress().InfinityLivesFinishTime));
}

void GameController::CheckInfinityLifeTime()
{
    // Finish times are absolute, so turning the clock back from 1000 to 400 would stretch a period
    // ending at 1600 from 600 seconds to 1200.
    if (WasClockSetBack())
        GetProgress().EndInfinityLives();
}

Event<bool>& GameController::ChangeEventOf(TimedBooster slot)
{
    // The enum's number is the index, so the order here has to follow TimedBooster; at() throws
    // for a number outside the list.
    const std::array events{&OnIsInfiniteTimedFishFlyChange, &OnIsInfiniteTimedRainbowChange,
                            &OnIsInfiniteTimedStrippedBombChange, &OnIsInfiniteTimedSquareBombChange,
                            &OnIsInfiniteTimedSplashChange};
    return *events.at(static_cast<int>(slot));
}

void GameController::SetIsInfiniteTime(TimedBooster slot, bool value)
{
    SetFlag(isInfiniteTimedBooster.at(static_cast<int>(slot)), value, ChangeEventOf(slot));
}

void GameController::UseInfinityTimed(TimedBooster slot, int seconds)
{
    Log("UseInfinityTimed{} {}", EnumName(slot), seconds);
    ProgressData& progress = GetProgress();
    const int index = static_cast<int>(slot);
    Period{isInfiniteTimedBooster.at(index), ChangeEventOf(slot), progress.InfinityTimedBoosterStartTime[index],
           progress.InfinityTimedBoosterFinishTime[index]}
        .Use(seconds);
}

int GameController::GetInfinityTimedBoosterTimeLeft(int index) const
{
    return SecondsUntil(GetProgress().InfinityTimedBoosterFinishTime.at(index));
}

bool GameController::GetIsBoosterInfinite(BoosterType type) const
{
    const auto slot = SlotOf(type);
    return slot && IsInfiniteTime(*slot);
}

int GameController::GetBoosterInfiniteTimer(BoosterType type) const
{
    const auto slot = SlotOf(type);
    // This is the moment of the finish, not the seconds left, and 0 for a type without a slot.
    return slot ? GetProgress().InfinityTimedBoosterFinishTime[static_cast<int>(*slot)] : 0;
}

void GameController::UpdateInfinityTimedBooster()
{
    // Writes the flags directly, so no change event is raised, unlike in UpdateInfinityLives. The
    // flag array needs at least as many places as there are finish times.
    std::ranges::transform(GetProgress().InfinityTimedBoosterFinishTime, isInfiniteTimedBooster.begin(), IsAhead);
}

void GameController::CheckInfinityTimedBoosterTime()
{
    if (WasClockSetBack())
        GetProgress().EndTimedBoosters();
}

Event<bool>& GameController::ChangeEventOf(CollectType slot)
{
    const std::array events{&OnIsInfiniteDoubleChipChange, &OnIsInfiniteDoubleKeyChange, &OnIsInfiniteDoubleStarChange,
                            &OnIsInfiniteDoubleShieldChange};
    return *events.at(static_cast<int>(slot));
}

void GameController::SetIsInfiniteDouble(CollectType slot, bool value)
{
    SetFlag(isInfiniteDoubleCollected.at(static_cast<int>(slot)), value, ChangeEventOf(slot));
}

void GameController::UseInfinityDouble(CollectType slot, int seconds)
{
    Log("UseInfinityDouble{} {}", EnumName(slot), seconds);
    ProgressData& progress = GetProgress();
    const int index = static_cast<int>(slot);
    Period{isInfiniteDoubleCollected.at(index), ChangeEventOf(slot), progress.InfinityDoubleCollectStarTime[index],
           progress.InfinityDoubleCollectFinishTime[index]}
        .Use(seconds);
}

int GameController::GetInfinityDoubleCollectLeft() const
{
    // Only the Chip slot is read; a different finish in another slot does not show here.
    return SecondsUntil(GetProgress().InfinityDoubleCollectFinishTime[static_cast<int>(CollectType::Chip)]);
}

void GameController::UpdateInfinityDoubleCollected()
{
    std::ranges::transform(GetProgress().InfinityDoubleCollectFinishTime, isInfiniteDoubleCollected.begin(), IsAhead);
}
