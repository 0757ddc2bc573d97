/*
 * Checks the length, shape and lifetime of the beams drawn between two points or objects. The
 * beams are taken from the content store or made by their own Create, then watched as time runs.
 * `from` and `to` lie three units apart, which is where the 3 in the expected lengths comes from.
 */
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/specials/effects/beams/LightningEffectParticle.h"
#include "match3/specials/effects/beams/RainbowLightEffectParticle.h"
#include "match3/specials/effects/beams/RainbowRadial.h"
#include "match3/specials/effects/beams/SmoothLightning.h"
#include "match3/specials/effects/beams/SmoothLightning1.h"
#include "support/BoardTest.h"

using namespace Match3Engine;
using namespace engine;

class BeamsTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Start("rgby byr-");
        from = SceneObject::Create();
        to = SceneObject::Create();
        to->SetWorldPosition({3, 0, 0});
    }

    Ref<SceneObject> from, to;
};

TEST_F(BeamsTest, ABoltHasJointsAlongItsLengthAndRefusesASecondUntilItIsCleared)
{
    const auto bolt = ContentAssistant::main->GetItem<LightningEffectParticle>("Lightning");
    const auto particles = bolt->GetComponent<ParticleSystem>();
    int cleared = 0;
    bolt->Emit(Vec3(0), {4, 0, 0}, LightningParams::Default(), [&](Ref<ParticleBolt>) { ++cleared; });
    // Ignored, because the first bolt is still showing. Its joints number five per unit and one
    // more: 4 * 5 + 1 = 21, where this one would have 201. A bolt of no length still gets two.
    bolt->Emit(Vec3(0), {40, 0, 0}, LightningParams::Default());
    ASSERT_EQ(particles->Particles().size(), 21u);
    EXPECT_NEAR(particles->Particles().back().position.x, 4, 0.06);
    RunSeconds(2.1);
    EXPECT_EQ(cleared, 1);

    bolt->Emit(Vec3(0), Vec3(0), LightningParams::Default());
    EXPECT_EQ(particles->Particles().size(), 2u);
    RunSeconds(2.1);
    bolt->Emit(Vec3(0), {40, 0, 0}, LightningParams::Default());
    EXPECT_EQ(particles->Particles().size(), 201u);
    // The second bolt was given no callback, yet its clearing is counted: the one passed with the
    // first bolt stays attached.
    EXPECT_EQ(cleared, 2);
}

TEST_F(BeamsTest, EvenAShortBeamIsUncoveredToItsEnd)
{
    const auto beam = ContentAssistant::main->GetItem<RainbowLightEffectParticle>("RainbowLight");
    beam->Emit(Vec3(0), {1, 0, 0}, RainbowLightEffectParticle::LightningParams::Default());
    RunFrames(3);
    EXPECT_EQ(beam->GetComponentInChildren<ParticleSystem>()->trails.colorOverTrail.Evaluate(1).a, 1);
}

TEST_F(BeamsTest, SmoothLightningGrowsShrinksAndFadesWhenAnEndGoes)
{
    const auto beam = SmoothLightning::Create(from, to);
    const auto line = beam->GetComponent<LineRenderer>();
    EXPECT_FLOAT_EQ(beam->percentValue, 0.5f);
    // The line grows along its own y axis to the full distance of 3, then shrinks back to 0 by the
    // end of the second.
    RunSeconds(0.4);
    EXPECT_NEAR(line->points.back().y, 3, 0.25);
    RunSeconds(0.6);
    EXPECT_EQ(line->points.back().y, 0);

    const auto longer = SmoothLightning1::Create(40, from, to);
    RunFrames(2);
    EXPECT_EQ(longer->GetComponent<LineRenderer>()->PointCount(), 40);
    // Losing an end starts a fade instead of removing the beam at once: it is still there after
    // 0.5 s and gone by 1.2 s.
    Destroy(to);
    RunSeconds(0.5);
    EXPECT_TRUE(beam);
    RunSeconds(0.7);
    EXPECT_FALSE(beam);
}

TEST_F(BeamsTest, AJitteringLineStartsAtItsStartAndGoesWithItsEnd)
{
    const auto beam = ContentAssistant::main->GetItem<SmoothLightning1>("SmoothLightning1");
    // With the ends exchanged the start lies at x = 3, so a first point left at the origin would
    // be noticed.
    beam->start = to;
    beam->end = from;
    RunFrames(2);
    EXPECT_EQ(beam->GetComponent<LineRenderer>()->PointCount(), 19);
    EXPECT_TRUE(SamePosition(beam->GetComponent<LineRenderer>()->points.front(), to->WorldPosition()));
    from->SetActive(false);
    RunSeconds(0.4);
    EXPECT_FALSE(beam);
}

TEST_F(BeamsTest, ARadialRayIsCutToItsDistance)
{
    const auto ray = RainbowRadial::Create(from, to);
    ray->SetData(from, to);
    // The cutoff falls as the distance grows; for 3 units it is about 0.735.
    EXPECT_NEAR(ray->GetComponentInChildren<SpriteMask>()->alphaCutoff, 1 - 3 / 11.3, 1e-4);
    EXPECT_TRUE(SamePosition(ray->Owner()->LocalToWorld({0, 3, 0}), to->WorldPosition()));
}
