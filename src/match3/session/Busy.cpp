/*
 * Keeps count of who holds the session busy, in such a way that a count taken before a reset is
 * not subtracted after it. A hold stores each count with the epoch of its counter, a flag drives a
 * hold from a bool, and a reset advances the epoch, which voids older counts. Routines of the
 * board are listed so that they can be stopped with it. A frame hook releases the flags of
 * destroyed owners and drops finished routines.
 */
#include "match3/session/Busy.h"

#include "core/InvokeHelper.h"
#include "engine/scene/Frame.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {
namespace {

// The enum value is the index, so the order here must be that of Busy.
constexpr std::array CounterFields{
    &BusyCounters::animate,       &BusyCounters::swappingAnimation, &BusyCounters::matching,
    &BusyCounters::flying,        &BusyCounters::chipMatching,      &BusyCounters::gravity,
    &BusyCounters::pathing,       &BusyCounters::aiRound,           &BusyCounters::simulationRound,
    &BusyCounters::grassCutRound, &BusyCounters::processing,        &BusyCounters::isCollecting};

/// A count is given back only in the epoch of its counter in which it was taken.
std::array<unsigned, CounterFields.size()> counterEpochs{};
unsigned boardEpoch = 0;

[[clang::no_destroy]] std::vector<BusyFlag*> raisedFlags;
[[clang::no_destroy]] std::vector<RoutineHandle> boardRoutines;

unsigned& EpochOf(Busy counter)
{
    return counterEpochs[static_cast<size_t>(counter)];
}

void Change(Busy counter, int by)
{
    if (SessionAssistant::main)
        SessionAssistant::main->Counter(counter) += by;
}

void StopBoardRoutines()
{
    // The list is emptied first, so whatever the stopping sets off cannot disturb the loop.
    for (const RoutineHandle& routine : std::exchange(boardRoutines, {}))
        routine.Stop();
}

Routine CallAfter(Action action, float seconds)
{
    co_await engine::Seconds(seconds);
    if (action)
        action();
}

const engine::FrameHook tidyUp(
    engine::Phase::Input,
    [] {
        BusyFlag::ReleaseOrphans();
        if (!SessionAssistant::main)
            StopBoardRoutines();
        std::erase_if(boardRoutines, std::mem_fn(&RoutineHandle::IsDone));
    },
    2000);

} // namespace

int& BusyCounters::Counter(Busy counter)
{
    return this->*CounterFields[static_cast<size_t>(counter)];
}

BusyHold::BusyHold(std::initializer_list<Busy> counters)
{
    for (const Busy counter : counters)
        Raise(counter);
}

BusyHold& BusyHold::operator=(BusyHold&& other) noexcept
{
    Release();
    counts = std::exchange(other.counts, {});
    return *this;
}

void BusyHold::Raise(Busy counter)
{
    // Nothing is recorded without a session, so there is nothing to give back later either.
    if (!SessionAssistant::main)
        return;
    counts.push_back({counter, EpochOf(counter)});
    Change(counter, 1);
}

void BusyHold::GiveBack(Count count)
{
    // A count taken in epoch 3 is dropped once a reset has made it 4; subtracting it would take
    // the fresh counter to -1.
    if (count.epoch == EpochOf(count.counter))
        Change(count.counter, -1);
}

void BusyHold::Release(Busy counter)
{
    if (const auto found = std::ranges::find(counts, counter, &Count::counter); found != counts.end()) {
        GiveBack(*found);
        counts.erase(found);
    }
}

void BusyHold::Release()
{
    std::ranges::for_each(counts, GiveBack);
    counts.clear();
}

BusyFlag::BusyFlag(const engine::Object* owner, Busy counter, std::optional<Busy> second)
    : owner(owner), counter(counter), second(second)
{
}
BusyFlag::~BusyFlag()
{
    *this = false;
}

BusyFlag& BusyFlag::operator=(bool value)
{
    if (std::exchange(raised, value) == value)
        return *this;
    if (!value) {
        hold.Release();
        std::erase(raisedFlags, this);
        return *this;
    }
    hold.Raise(counter);
    if (second)
        hold.Raise(*second);
    raisedFlags.push_back(this);
    return *this;
}

void BusyFlag::ReleaseOrphans()
{
    // Runs backwards because lowering a flag erases it from this very list.
    for (size_t i = raisedFlags.size(); i-- > 0;)
        if (raisedFlags[i]->owner->IsDestroyed())
            *raisedFlags[i] = false;
}

void ResetBusy(Busy counter)
{
    ++EpochOf(counter);
    if (SessionAssistant::main)
        SessionAssistant::main->Counter(counter) = 0;
}

void BeginBoardEpoch()
{
    // Advanced before the routines stop, so a ticket tested while they end is already false.
    ++boardEpoch;
    StopBoardRoutines();
    for (size_t counter = 0; counter < CounterFields.size(); ++counter)
        ResetBusy(static_cast<Busy>(counter));
}

BoardTicket::BoardTicket() : epoch(boardEpoch) {}
BoardTicket::operator bool() const
{
    return epoch == boardEpoch && SessionAssistant::main;
}

void InvokeOnBoard(Action action, float seconds)
{
    StartOnBoard(CallAfter(std::move(action), seconds));
}

RoutineHandle StartOnBoard(Routine routine)
{
    const BoardTicket board;
    const RoutineHandle handle = InvokeHelper::Instance()->StartRoutine(std::move(routine));
    // Its first step may itself have removed the board.
    if (board)
        boardRoutines.push_back(handle);
    else
        handle.Stop();
    return handle;
}

} // namespace Match3Engine
