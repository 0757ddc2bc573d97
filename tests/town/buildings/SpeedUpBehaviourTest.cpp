/*
 * Runs a small animator machine and checks how SpeedUpBehaviour sets the animator's speed from the
 * forward parameter, and that the speed is 1 again once the walk is left.
 */
#include "town/buildings/SpeedUpBehaviour.h"

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SpeedUpBehaviourTest : public EngineTest {};

TEST_F(SpeedUpBehaviourTest, AWalkPlaysFasterOnlyAboveItsBaseSpeedAndAtItsOwnSpeedAfterwards)
{
    AddAsset("probe/walker.states", R"({
        "clips": {"Idle": {"loop": true, "length": 1}, "Walk": {"loop": true, "length": 1}},
        "parameters": {"forward": 0.0},
        "states": {"Idle": {"to": {"Walk": "forward > 0.1"}},
                   "Walk": {"behaviours": [{"type": "SpeedUpBehaviour"}], "to": {"Idle": "forward < 0.1"}}}})");
    const auto walker = Build(R"({"Animator": {"machine": "probe/walker"}})")->GetComponent<Animator>();
    // Pairs of forward and expected speed. They fit forward divided by 3 with a floor of 1: 6
    // gives 2, 4.5 gives 1.5, while 3 and 1.5 both give 1.
    const std::pair<float, float> cases[] = {{6, 2}, {1.5f, 1}, {3, 1}, {4.5f, 1.5f}};
    for (const auto& [forward, speed] : cases) {
        walker->SetFloat("forward", forward);
        RunFrames(2);
        EXPECT_FLOAT_EQ(walker->speed, speed) << forward;
    }
    walker->SetFloat("forward", 0);
    RunFrames(2);
    EXPECT_EQ(walker->CurrentState().name, "Idle");
    EXPECT_FLOAT_EQ(walker->speed, 1);
}

} // namespace
