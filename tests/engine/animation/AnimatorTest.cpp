/*
 * Runs a small state machine on a built object and checks its transitions, its timing and the
 * calls its behaviours receive. The fixture registers the machine as an asset and builds one
 * Animator on it. Tests set parameters or call Play, step frames of 1/60 s, then compare the state
 * or the shared trace text. The trace is global because the machine creates the Tracer objects
 * itself, so tests have no handle on them.
 */
#include "engine/animation/Animator.h"

#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::string trace;

// Writes "+State" and "-State" for states and "[" and "]" for the machine around them, so one
// string shows the order of all calls.
struct Tracer : StateBehaviour {
    static void Describe(TypeBuilder<Tracer>& type) { ENGINE_FIELDS(type, divertTo); }

    void OnStateEnter(Animator& animator, const StateInfo& state) override
    {
        // Written before Play, so that the trace names this state ahead of the one it diverts to.
        trace += fmt::format("+{} ", state.name);
        animator.Play(divertTo);
    }
    // The count lives in the behaviour and is copied to its animator's parameter. If two animators
    // shared one Tracer, their numbers would run up together.
    void OnStateUpdate(Animator& animator, const StateInfo&) override { animator.SetInt("updates", ++updates); }
    void OnStateExit(Animator&, const StateInfo& state) override { trace += fmt::format("-{} ", state.name); }
    void OnMachineEnter(Animator&) override { trace += "[ "; }
    void OnMachineExit(Animator&) override { trace += "] "; }

    std::string divertTo;
    int updates = 0;
};
ENGINE_TYPE(Tracer, StateBehaviour);

struct AnimatorTest : EngineTest {
    AnimatorTest()
    {
        // The trace outlives a test, while the fixture is constructed anew for each one, so it is
        // emptied here.
        trace.clear();
        // The outer "to" also applies in Idle, which lists neither Wave nor Walk itself. Greet
        // lasts 1 s, but Wave plays it at speed 2 and so ends after 0.5 s.
        AddAsset("probe/cat.states", R"({
            "clips": {"Idle": {"loop": true, "length": 1}, "Greet": {"length": 1, "scale": [2, 3]}, "SitDown": {"length": 0.5}},
            "parameters": {"forward": 0.0, "updates": 0, "sit": false, "wave": "trigger"},
            "to": {"Wave": "wave", "Walk": "forward > 5"},
            "states": {
                "Idle": {"to": {"Sitting": "sit & forward == 0 | forward < -1"}},
                "Walk": {"behaviours": [{"type": "Tracer"}]},
                "Wave": {"clip": "Greet", "speed": 2, "tag": "BlockMove", "to": {"Idle": "end"}},
                "Detour": {"behaviours": [{"type": "Tracer", "divertTo": "Walk"}]},
                "Sitting": {"behaviours": [{"type": "Tracer"}], "to": {"Idle": "!sit"},
                            "states": {"SitDown": {"to": {"Sit": "end"}}, "Sit": {}}}}})");
        cat = NewCat();
    }

    static Ref<Animator> NewCat()
    {
        return Build(R"({"Animator": {"machine": "probe/cat"}})")->GetComponent<Animator>();
    }
    std::string_view State() const { return cat->CurrentState().name; }

    Ref<Animator> cat;
};

} // namespace

TEST_F(AnimatorTest, TriggerIsUsedUpAndTheStateEndsWithItsClip)
{
    // One frame takes the trigger and enters Wave; 0.5 s is 30 frames, so Wave still holds after
    // 29 more and gives way on the next.
    cat->SetTrigger("wave");
    RunFrames(1);
    EXPECT_EQ(cat->CurrentState().tag, "BlockMove");
    EXPECT_EQ(cat->CurrentState().length, 0.5f);
    EXPECT_FALSE(cat->GetBool("wave"));
    RunFrames(29);
    EXPECT_EQ(State(), "Wave");
    RunFrames(1);
    EXPECT_EQ(State(), "Idle");
    // Greet scales from 2 to 3, and its end value stays after the state is left.
    EXPECT_EQ(cat->Owner()->LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, SubMachineBehavioursHearTheMachineAndItsStates)
{
    cat->SetBool("sit", true);
    RunFrames(40);
    cat->SetBool("sit", false);
    RunFrames(5);
    // The Tracer sits on Sitting alone, yet it hears the inner states too, enclosed by the
    // machine's own enter and exit.
    EXPECT_EQ(trace, "[ +SitDown -SitDown +Sit -Sit ] ");
}

TEST_F(AnimatorTest, LastingConditionEntersOnceAndBehavioursAreNotShared)
{
    const auto other = NewCat();
    cat->SetFloat("forward", 6);
    other->SetFloat("forward", 6);
    RunFrames(4);
    // "forward > 5" stays true for all four frames, but each cat enters Walk just once.
    EXPECT_EQ(trace, "+Walk +Walk ");
    // The first frame enters Walk and the other three update it. A shared Tracer would have
    // counted the updates of both cats.
    EXPECT_EQ(other->GetInt("updates"), 3);
}

TEST_F(AnimatorTest, PlaysByNameAtOnceAlsoFromABehaviour)
{
    // Greet is a clip and not a state, so it runs at its own length of 1 s, without the speed of
    // Wave.
    EXPECT_EQ(cat->Play("Greet"), 1);
    EXPECT_EQ(cat->Owner()->LocalScale(), Vec3(2));
    EXPECT_EQ(cat->Play("Unknown"), 0);
    cat->Play("Detour");
    EXPECT_EQ(trace, "+Detour -Detour +Walk ");
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingResets)
{
    cat->Play("Wave");
    cat->SetInt("updates", 7);
    cat->SetEnabled(false);
    RunFrames(60);
    cat->SetEnabled(true);
    RunFrames(15);
    // The 60 disabled frames do not count. The 15 after them are 0.25 s, which at speed 2 is half
    // of the 1 s clip.
    EXPECT_NEAR(cat->CurrentState().normalizedTime, 0.5, 1e-3);
    cat->Owner()->SetActive(false);
    cat->Owner()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(State(), "Idle");
    // Deactivation, unlike disabling, returns parameters to their defaults: the 7 is gone.
    EXPECT_EQ(cat->GetInt("updates"), 0);
}

TEST_F(AnimatorTest, ReportsFaultyMachines)
{
    const std::pair<const char*, const char*> cases[] = {{R"({"to": {"B": ""}})", "unknown state"},
                                                         {R"({"to": {"A": "x > 1"}})", "names no parameter"},
                                                         {R"({"clip": "C"})", "unknown clip"}};
    for (const auto& [state, problem] : cases) {
        // Doubled braces are literal ones for fmt; the single pair takes the body of state A.
        AddAsset("probe/bad.states", fmt::format(R"({{"states": {{"A": {}}}}})", state));
        Assets::Load<StateMachine>("probe/bad");
        ExpectError(problem);
    }
}
