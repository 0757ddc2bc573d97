/*
 * Runs coroutine routines on probe components frame by frame and checks when they resume, what
 * ends them and what becomes of their locals. Probes and routines write words into one shared log,
 * and the expected strings give the exact order of those words. Notes() hands the log over and
 * empties it, while NotesOfFrames() first drops what is already there, so it reports just the
 * frames it runs itself.
 */
#include "engine/routines/Routine.h"

#include "engine/scene/Time.h"
#include "support/ProbeTest.h"

namespace engine {
namespace {

class RoutineTest : public ProbeTest {
protected:
    // A routine's first step runs inside StartRoutine, before the frame count is read, so one that
    // never has to wait counts 0 frames.
    int FramesToFinish(Routine routine)
    {
        const RoutineHandle handle = host->StartRoutine(std::move(routine));
        const auto start = Time::FrameCount();
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        return static_cast<int>(Time::FrameCount() - start);
    }

    const Ref<Probe> host = Started("host");
};

/// Notes when the routine's locals go.
struct Guard {
    std::string name;
    // Runs however the coroutine ends, so "~name" without "name" before it shows a routine that
    // was cut short.
    ~Guard() { Probe::Note("~" + name); }
};

template <class Awaited>
Routine Await(std::string name, Awaited awaited)
{
    const Guard guard{name};
    co_await std::move(awaited);
    Probe::Note(name);
}

/// Does something in its second step, and would note "more" in its third.
Routine Act(std::function<void()> action)
{
    co_await NextFrame();
    action();
    Probe::Note("acted");
    co_await Until([] { return true; });
    Probe::Note("more");
}

TEST_F(RoutineTest, WaitsLastTheirNumberOfFrames)
{
    // At 60 frames a second and scale 2, a frame is 1/30 s of game time: Seconds(1) takes 30
    // frames, while RealSeconds(1) ignores the scale and takes 60.
    Time::SetScale(2);
    const std::pair<Wait, int> cases[] = {{NextFrame(), 1},
                                          {Seconds(0), 1},
                                          {Seconds(1), 30},
                                          {Seconds(0.1f), 3},
                                          {RealSeconds(1), 60},
                                          {EndOfFrame(), 1},
                                          {Until([] { return true; }), 0},
                                          {While([] { return false; }), 0}};
    for (const auto& [wait, frames] : cases)
        EXPECT_EQ(FramesToFinish(Await("wait", wait)), frames) << static_cast<int>(wait.kind) << " " << wait.seconds;
}

TEST_F(RoutineTest, NestingAndJoiningCostNoFrame)
{
    host->StartRoutine(Await("outer", host->HitLater(0)));
    EXPECT_EQ(Notes(), "host.later outer ~outer");
    EXPECT_EQ(FramesToFinish(Await("outer", Await("inner", NextFrame()))), 1);
    // Awaiting a handle joins a routine that is already running, and the joiner resumes in the
    // very frame in which that one ends.
    EXPECT_EQ(FramesToFinish(Await("joiner", host->StartRoutine(host->HitLater(3)))), 3);
}

TEST_F(RoutineTest, EveryWayOfStoppingEndsNestedRoutinesAndDestroysTheirLocals)
{
    using Way = std::function<void(Probe&, RoutineHandle)>;
    const Way ways[] = {
        [](Probe&, RoutineHandle handle) { handle.Stop(); },
        [](Probe& probe, RoutineHandle) { probe.StopRoutine("name"); },
        [](Probe& probe, RoutineHandle) { probe.StopAllRoutines(); },
        [](Probe& probe, RoutineHandle) {
            probe.Owner()->SetActive(false);
            probe.Owner()->SetActive(true);
        },
        [](Probe& probe, RoutineHandle) { DestroyImmediately(probe.Owner()); },
        [](Probe& probe, RoutineHandle) { DestroyImmediately(Ref(&probe)); },
    };
    for (const Way& stop : ways) {
        SCOPED_TRACE(&stop - ways);
        const auto fromOutside = Started("a");
        RoutineHandle handle = fromOutside->StartRoutine(Await("outer", Await("inner", Seconds(0.1))), "name");
        stop(*fromOutside, handle);
        // Inner locals go before outer ones. Some ways also make the probe note its own disabling
        // or destruction afterwards, so only the beginning is compared.
        EXPECT_THAT(Notes(), testing::StartsWith("~inner ~outer"));
        EXPECT_TRUE(handle.WasStopped());
        EXPECT_EQ(NotesOfFrames(10), "");

        const auto fromInside = Started("a");
        // The action runs a frame later, when handle already holds this new routine. The stop then
        // hits a routine in the middle of its step: the step still finishes and notes "acted", but
        // nothing resumes it for "more".
        handle = fromInside->StartRoutine(Await("outer", Act([&] { stop(*fromInside, handle); })), "name");
        EXPECT_THAT(NotesOfFrames(10), testing::EndsWith("acted ~outer"));
    }
}

TEST_F(RoutineTest, StoppingOneLeavesTheOthersAndReleasesWhoWaitsForIt)
{
    const auto other = Started("other");
    const RoutineHandle stopped = host->StartRoutine(Await("stopped", Seconds(9)), "name");
    other->StartRoutine(Await("joiner", stopped), "name");
    host->StartRoutine(host->HitLater(1));
    // Disabling the component, unlike deactivating its object, leaves its routines running, so
    // "host.later" still comes. StopRoutine looks only at the host's own routines and spares the
    // joiner of the same name.
    host->SetEnabled(false);
    host->StopRoutine("name");
    EXPECT_EQ(NotesOfFrames(), "joiner ~joiner host.later");
}

TEST_F(RoutineTest, NoneStartsOnAnInactiveObject)
{
    host->Owner()->SetActive(false);
    Notes();
    // HitLater(0) would make its note at once if even the first step ran.
    EXPECT_TRUE(host->StartRoutine(host->HitLater(0)).IsDone());
    EXPECT_EQ(Notes(), "");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyTheRoutineItCameFrom)
{
    host->StartRoutine(Await("afterStep", Act([] { throw Error("bad step"); })));
    EXPECT_EQ(NotesOfFrames(), "afterStep ~afterStep");
    ExpectError("bad step");

    int polls = 0;
    // The first poll comes as the routine starts and gives false; the second, a frame later,
    // throws inside inner's co_await. So inner loses its locals without making its note, and outer
    // goes on as if inner had simply ended.
    const auto badCondition = [&] { return ++polls < 2 ? false : throw Error("bad condition"); };
    host->StartRoutine(Await("outer", Await("inner", Until(badCondition))));
    EXPECT_EQ(NotesOfFrames(3), "~inner outer ~outer");
    ExpectError("bad condition");
}

TEST_F(RoutineTest, DelayedCallsOutliveDeactivationButNotCancelling)
{
    host->CallLater(0.1f, [] { Probe::Note("kept"); });
    host->CallLater(0.1f, [] { Probe::Note("cancelled"); }, "name");
    host->CancelCalls("name");
    host->Owner()->SetActive(false);
    // The delay of 0.1 s is 6 frames: five silent ones, then the call in the sixth, although the
    // object is still inactive.
    EXPECT_EQ(NotesOfFrames(5), "");
    EXPECT_TRUE(host->HasPendingCall());
    EXPECT_EQ(NotesOfFrames(), "kept");
    EXPECT_FALSE(host->HasPendingCall());
}

TEST_F(RoutineTest, ARepeatingCallKeepsUpWithTheTimeScaleAndCanCancelItself)
{
    int calls = 0;
    // At scale 20, one second of frames is 20 game seconds and so 200 calls, more than three a
    // frame. The 250th call cancels the series from within, and any calls still due in that frame
    // must be dropped for the count to stay exact.
    host->CallRepeating(0.1f, 0.1f, [&] { ++calls == 250 ? host->CancelCalls() : void(); });
    Time::SetScale(20);
    RunSeconds(1);
    EXPECT_NEAR(calls, 200, 1);
    RunSeconds(1);
    EXPECT_EQ(calls, 250);
}

} // namespace
} // namespace engine
