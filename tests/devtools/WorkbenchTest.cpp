/*
 * Builds a small bench with a start point and target points, lets it fire lightning, and reads the
 * particles of the bolts to see where each one begins and ends.
 */
#include "devtools/workbench/TestLightning.h"

#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using Match3Engine::LightningEffectParticle;

namespace {

using WorkbenchTest = EngineTest;

std::vector<Ref<LightningEffectParticle>> Bolts()
{
    return SceneObject::FindAll<LightningEffectParticle>();
}

TEST_F(WorkbenchTest, TheLightningTestFiresAtItsTargetsInTurnAndClearsEachBolt)
{
    const auto bench = Build(R"({"TestLightning": {"lightning": "@match3/specials/rainbow#Lightning",
        "startTransform": "Start", "endTransforms": ["A", "B", "C"]},
        "children": {"Start": {}, "A": {"position": [1, 0]}, "B": {"position": [2, 0]}, "C": {"position": [3, 0]}}})");
    RunFrames(2);
    // The start point is taken once.
    bench->Find("Start")->SetWorldPosition({0, 5, 0});
    // Five rounds over three targets show the wrap from C back to A. The half second at the end of
    // each round is the time between two bolts.
    for (const float target : {1.f, 2.f, 3.f, 1.f, 2.f}) {
        const auto bolts = Bolts();
        ASSERT_FALSE(bolts.empty());
        const auto& newest = bolts.back()->GetComponent<ParticleSystem>()->Particles();
        ASSERT_FALSE(newest.empty());
        // The start object now stands at y = 5, so a bolt beginning near 0 still uses the point
        // taken earlier.
        EXPECT_NEAR(newest.front().position.y, 0, 0.3);
        EXPECT_NEAR(newest.back().position.x, target, 0.1);
        RunSeconds(0.5);
    }
    RunSeconds(10);
    // Some 20 more bolts are fired in these ten seconds, so a count of at most 6 means that old
    // ones are removed.
    EXPECT_LE(Bolts().size(), 6u);
}

TEST_F(WorkbenchTest, TheLightningTestWithoutTargetsFiresNothing)
{
    Build(R"({"TestLightning": {"lightning": "@match3/specials/rainbow#Lightning", "startTransform": "Start"},
        "children": {"Start": {}}})");
    RunSeconds(2);
    EXPECT_TRUE(Bolts().empty());
}

} // namespace
