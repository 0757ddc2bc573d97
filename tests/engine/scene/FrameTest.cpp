/*
 * Checks what happens within one frame: the order of its phases, the order of updates among
 * components, the game time it covers and the notices around it. Probes write their hooks into a
 * shared log, which is compared as one string. The phase hooks are registered once for the whole
 * program, so a flag keeps them silent outside the one test that needs them.
 */
#include "engine/scene/Frame.h"

#include "engine/app/Application.h"
#include "engine/scene/Time.h"
#include "support/ProbeTest.h"

namespace engine {
namespace {

using FrameTest = ProbeTest;

bool notePhases = false;

FrameHook NotingHook(Phase phase, const char* name)
{
    return {phase, [name] { notePhases ? Probe::Note(name) : void(); }};
}

// Registered in the reverse of the order in which the phases run, so the expected order can only
// come from the Phase values.
const FrameHook hooks[] = {NotingHook(Phase::Draw, "draw"), NotingHook(Phase::Layout, "layout"),
                           NotingHook(Phase::Animation, "animation"), NotingHook(Phase::Tweens, "tweens"),
                           NotingHook(Phase::Input, "input")};

Routine NoteAfter(Wait wait, std::string note)
{
    co_await wait;
    Probe::Note(note);
}

TEST_F(FrameTest, RunsItsPhasesInOrder)
{
    const auto a = Make<Probe>("a");
    a->verbose = true;
    a->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    a->StartRoutine(NoteAfter(NextFrame(), "routine"));
    a->StartRoutine(NoteAfter(FixedStep(), "stepped"));
    a->CallLater(0, [] { Probe::Note("call"); });
    Destroy(a);
    // Fixed steps are 1/50 s of game time and a frame is 1/60 s of real time. Scaled by 1.2001 the
    // frame covers just over 0.02 s, so one fixed step falls due in it.
    Time::SetScale(1.2001f);
    Notes();

    notePhases = true;
    Frame::Step(true);
    notePhases = false;

    EXPECT_EQ(Notes(), "input a.start a.fixed stepped call a.update routine tweens animation a.late layout draw end "
                       "a.disable a.destroy");
}

TEST_F(FrameTest, UpdatesKeepCreationOrderWhateverIsSwitchedOrMadeMeanwhile)
{
    const auto a = Started("a"), b = Started("b"), c = Started("c");
    for (const auto& probe : {a, b, c})
        probe->on["update"] = [probe] { probe->Hit("u"); };
    a->SetEnabled(false);
    EXPECT_EQ(NotesOfFrames(), "b.u c.u");

    // Neither being switched off and on nor a new place among the siblings moves a component in
    // the update order.
    a->SetEnabled(true);
    c->Owner()->SetAsFirstSibling();
    EXPECT_EQ(NotesOfFrames(), "a.u b.u c.u");

    // Replaces the hook that noted "a.u". The list of updates changes while it is being walked: b
    // must be skipped although its turn was still to come, and c must not be.
    a->on["update"] = [&] {
        DestroyImmediately(b);
        Make<Probe>("d");
    };
    EXPECT_EQ(NotesOfFrames(), "b.disable b.destroy d.create d.enable c.u d.start");
}

TEST_F(FrameTest, TheTimeScaleMovesGameTimeOnly)
{
    const auto a = Started("a");
    int fixedSteps = 0, updates = 0;
    a->on["fixed"] = [&] { ++fixedSteps; };
    a->on["update"] = [&] { ++updates; };

    // At scale 500 a frame would cover more than 8 game seconds. The expected 20 over 60 frames
    // means that a frame is held to 1/3 s, which also bounds the fixed steps it has to catch up
    // on.
    for (const auto [scale, gameSeconds] : {std::pair(0.f, 0), {1, 1}, {500, 20}}) {
        const double start = Time::Now();
        fixedSteps = updates = 0;
        Time::SetScale(scale);
        RunSeconds(1);
        EXPECT_NEAR(Time::Now() - start, gameSeconds, 1e-6);
        EXPECT_NEAR(fixedSteps, 50 * gameSeconds, 1);
        EXPECT_EQ(updates, 60);
    }
}

TEST_F(FrameTest, AnExceptionEndsOnlyItsHookAndIsReportedWithItsObject)
{
    const auto a = Started("a"), b = Started("b");
    // The reference other was never set, so using it throws. The hook of b still runs in the same
    // frame.
    a->on["update"] = [a] { a->other->Hit("never"); };
    b->on["update"] = [b] { b->Hit("u"); };
    EXPECT_EQ(NotesOfFrames(2), "b.u b.u");
    ExpectError("an empty reference was used (in a hook of Probe on \"a\")");
}

TEST_F(FrameTest, NoticesComeOncePerChangeAndQuitComesBeforeTeardown)
{
    Started("a");
    Started("off")->Owner()->SetActive(false);
    Notes();
    // The application counts as focused from the start, so the first true and the repeated false
    // bring no notice. The inactive probe hears of neither focus nor quitting, only of its
    // destruction.
    for (const bool focused : {true, false, false, true})
        Application::SetFocus(focused);
    Application::Finish();
    EXPECT_EQ(Notes(), "a.blur a.focus a.quit a.disable a.destroy off.destroy");
}

} // namespace
} // namespace engine
