// The turn loop waits on the session's busy counters, and one count that is never given back freezes the board.
// So nothing raises a counter directly: a routine takes a `BusyHold`, an object has a `BusyFlag`.
#pragma once

#include "core/Basics.h"

namespace Match3Engine {

enum class Busy {
    animate,
    swappingAnimation,
    matching,
    flying,
    chipMatching,
    gravity,
    pathing,
    aiRound,
    simulationRound,
    grassCutRound,
    processing,
    isCollecting
};

/// The counters themselves, a base of `SessionAssistant`. Read them freely.
struct BusyCounters {
    int animate = 0;
    int swappingAnimation = 0;
    int matching = 0;
    int flying = 0;
    int chipMatching = 0;
    int gravity = 0;
    int pathing = 0;
    int aiRound = 0;
    int simulationRound = 0;
    int grassCutRound = 0;
    int processing = 0;
    int isCollecting = 0;

    int& Counter(Busy counter);
};

/// Raises counters by one while it exists: `BusyHold hold{Busy::animate, Busy::matching};`. As a routine's local it
/// gives them back however the routine ends. Move it into a routine, or share it, to hand the counts on.
class [[nodiscard]] BusyHold {
public:
    BusyHold() = default;
    BusyHold(std::initializer_list<Busy> counters);
    explicit BusyHold(Busy counter) : BusyHold({counter}) {}
    BusyHold(BusyHold&& other) noexcept : counts(std::exchange(other.counts, {})) {}
    BusyHold& operator=(BusyHold&& other) noexcept;
    ~BusyHold() { Release(); }

    void Raise(Busy counter);
    /// Gives back one count early; harmless when none is held.
    void Release(Busy counter);
    void Release();

private:
    struct Count {
        Busy counter;
        unsigned epoch;
    };

    static void GiveBack(Count count);

    std::vector<Count> counts;
};

/// A bool member that keeps counters raised while it is true: `BusyFlag matching{this, Busy::matching};`.
/// If its owner is destroyed meanwhile, the counts are given back before the next frame.
class BusyFlag {
public:
    BusyFlag(const engine::Object* owner, Busy counter, std::optional<Busy> second = {});
    BusyFlag(const BusyFlag&) = delete;
    ~BusyFlag();

    BusyFlag& operator=(bool value);
    BusyFlag& operator=(const BusyFlag& other) { return *this = other.raised; }
    operator bool() const { return raised; }

    static void ReleaseOrphans();

private:
    const engine::Object* owner;
    Busy counter;
    std::optional<Busy> second;
    BusyHold hold;
    bool raised = false;
};

/// Sets one counter to 0; the counts held so far are void.
void ResetBusy(Busy counter);

/// For the removal of the board and the session's reset: all counters are 0, and what was held or scheduled for the
/// board so far is void.
void BeginBoardEpoch();

/// Remembers the present board; tests false once it has been removed, the session reset or the level scene left.
class BoardTicket {
public:
    BoardTicket();
    explicit operator bool() const;

private:
    unsigned epoch;
};

/// A delayed call that outlives its caller, but not the board.
void InvokeOnBoard(Action action, float seconds);
/// A routine that outlives its caller, but is stopped with the board.
RoutineHandle StartOnBoard(Routine routine);

} // namespace Match3Engine
