/*
 * Runs particle systems, a bare emitter and a trail for a known number of frames and compares
 * counts, positions and drawn bounds with values worked out by hand. A frame is a sixtieth of a
 * second, so frame counts stand for times. The emitter is advanced and then caught up before its
 * particles are looked at, and the tests check that how often this happens makes no difference.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/TrailRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    /// The box around what a renderer draws, in units.
    static Rect DrawnBounds(Renderer& renderer)
    {
        // The list is 100 units high with y running down, so a point drawn at y 80 is turned back
        // into 20.
        constexpr float Side = 100;
        DrawList list({Side, Side});
        renderer.Draw(list);
        Mesh mesh;
        for (const DrawList::Command& command : list.Commands())
            for (const DrawList::Point& point : command.points)
                mesh.vertices.push_back({Vec3(point.position.x, Side - point.position.y, 0)});
        return mesh.Bounds();
    }

    // Must be declared before system, which is added to it while the members are initialised in
    // order.
    Ref<SceneObject> object = SceneObject::Create("Effect");
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsBurstsAndRateThenRunsOut)
{
    system->burst = 5;
    system->bursts = {{0.5f, 3}};
    system->rate = 10;
    system->lifetime = 2;
    RunFrames(1);
    // The burst of 5 and the first particle of the rate, which comes at time 0.
    EXPECT_EQ(system->Particles().size(), 6u);
    RunFrames(89);
    // At 1.5 s there are 5 from the start, 3 from the burst at 0.5 s and 10 from one second at the
    // rate of 10. With a lifetime of 2 s none has died yet.
    EXPECT_EQ(system->Particles().size(), 18u);
    // Frames 179 and 181 lie on either side of 3 s, the second of emission plus the lifetime.
    RunFrames(89);
    EXPECT_TRUE(system->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, LookingAtItEveryFrameChangesNothing)
{
    const ParticleSettings settings{
        .duration = 0.3f, .loop = true, .burst = 4, .rate = 25, .lifetime = {0.2f, 1}, .speed = {1, 5}};
    ParticleEmitter watched(settings);
    watched.Start();
    // Copied after Start, so both emitters go on from the same state and must draw the same random
    // values.
    ParticleEmitter unwatched = watched;
    for (int frame = 0; frame < 500; ++frame) {
        watched.Advance(1 / 60.f);
        watched.CatchUp();
        unwatched.Advance(1 / 60.f);
    }
    unwatched.CatchUp();
    const auto speeds = [](const ParticleEmitter& emitter) {
        // Sorted, so the order in which an emitter stores its particles does not matter.
        std::multiset<float> all;
        for (const Particle& particle : emitter.Particles())
            all.insert(particle.velocity.x);
        return all;
    };
    // Keeps the comparison below from passing on two empty sets.
    EXPECT_GT(watched.Particles().size(), 10u);
    EXPECT_EQ(speeds(watched), speeds(unwatched));
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenAndDisablingClears)
{
    const Ref<ParticleSystem> child = SceneObject::Create("Child", object)->AddComponent<ParticleSystem>();
    child->loop = true;
    child->burst = 2;
    RunFrames(10);
    // Stopping ends emission but leaves the living particles, so the child keeps its 2 and counts
    // as playing until they die.
    system->Stop();
    EXPECT_EQ(child->Particles().size(), 2u);
    RunFrames(61);
    EXPECT_FALSE(child->IsPlaying());

    // As a pool does it: activating and playing must not burst twice.
    system->Play();
    RunFrames(10);
    object->SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
    object->SetActive(true);
    system->Play();
    RunFrames(1);
    EXPECT_EQ(child->Particles().size(), 2u);
}

TEST_F(ParticleSystemTest, SwitchedOffEmissionIsNotMadeUpFor)
{
    system->rate = 10;
    system->lifetime = 5;
    RunFrames(15);
    system->SetEmission(false);
    RunFrames(30);
    system->SetEmission(true);
    RunFrames(30);
    // Particles at 0, 0.1 and 0.2 s make 3. Those due while emission was off are lost, and 0.8 and
    // 0.9 s add 2 before the system's one second is over.
    EXPECT_EQ(system->Particles().size(), 5u);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn)
{
    system->worldSpace = true;
    system->burst = 1;
    // Effects are usually placed just after they are made.
    object->SetWorldPosition({3, 4, 0});
    RunFrames(1);
    object->SetWorldPosition({9, 9, 0});
    RunFrames(5);
    EXPECT_TRUE(SamePosition(system->Particles().at(0).position, {3, 4, 0}));
}

TEST_F(ParticleSystemTest, DragAndGravityMatchSmallSteps)
{
    // Adds up 10,000 steps of 0.1 ms as a reference for the position after 1 s. Drag 0 is a case
    // of its own, since the usual formula divides by the drag; there the particle ends near (2,
    // 0.5).
    for (const float drag : {0.f, 3.f}) {
        const ParticleSettings settings{.gravity = 9, .drag = drag};
        const Particle particle{.velocity = {2, 5, 0}};
        Vec3 position(0), velocity = particle.velocity;
        for (int step = 0; step < 10000; ++step) {
            velocity += (Vec3(0, -9, 0) - velocity * drag) * 1e-4f;
            position += velocity * 1e-4f;
        }
        EXPECT_LT(glm::distance(particle.PositionAt(1, settings), position), 0.01f);
    }
}

TEST_F(ParticleSystemTest, ARibbonJoinsHandMadeParticlesUntilTheyDie)
{
    system->trails.mode = TrailMode::Ribbon;
    system->size = 2;
    // The first has 0.5 s left of 9, the second its whole lifetime of 0.5 s, so both are gone
    // after 31 frames.
    const ParticleParams bolt[] = {{.position = Vec3(10, 20, 0), .lifetime = 9, .remainingLifetime = 0.5f},
                                   {.position = Vec3(40, 20, 0), .lifetime = 0.5f}};
    // These 7 must vanish, as SetParticles replaces what is there.
    system->Emit(7);
    system->SetParticles(bolt);
    // From x 10 to 40, and as wide as the size of 2, so from y 19 to 21.
    EXPECT_EQ(DrawnBounds(*system), (Rect{10, 19, 30, 2}));
    RunFrames(31);
    EXPECT_TRUE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, ATrailCoversOnlyTheRecentWay)
{
    const Ref<TrailRenderer> trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.11f;
    for (int x = 1; x <= 30; ++x) {
        object->SetWorldPosition({x, 50, 0});
        RunFrames(1);
    }
    // 0.11 s is 6.6 frames at one unit each, so with the head at 30 the oldest point still kept is
    // 6 back, at 24.
    EXPECT_NEAR(DrawnBounds(*trail).x, 24, 0.01f);
    // 10 frames are longer than the trail's time, so without movement it shrinks to nothing.
    RunFrames(10);
    EXPECT_EQ(DrawnBounds(*trail).width, 0);
}

} // namespace
} // namespace engine
