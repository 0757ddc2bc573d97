/*
 * Walks a MovementController along a small line of waypoints and checks its path, position, facing
 * and speed as frames pass. A request to MoveToTarget finds a route through the graph, cuts its
 * corners, reserves the last node by locking it and then lets the frames do the walking. The graph
 * is shared by the walkers of a test, so a lock set by one, or by the test itself, stands in the
 * way of another. Waypoint animations, final facings, removal on arrival and failed requests are
 * variations on that one sequence.
 */
#include "town/characters/MovementController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Units per second: the twenty units from A to C take five seconds.
constexpr float Speed = 4;

// The walker handle turns false once its object has been removed, which some tests wait for. The
// animator belongs to the walker made last, so a second call to MakeWalker replaces it.
class MovementControllerTest : public EngineTest {
protected:
    MovementControllerTest()
    {
        // A, B and C northward along z, ten apart, linked both ways.
        graph = std::make_shared<WaypointPathfinder>();
        // Neighbours are indices into Map, so A gets {1}, B gets {0, 2} and C gets {1}. A node's
        // place in Map must not change afterwards.
        for (int i = 0; i < 3; ++i) {
            auto node = std::make_shared<WaypointData>();
            node->position = {0, 0, 10.f * i};
            node->nodeName = std::string(1, char('A' + i));
            if (i > 0)
                node->neighbors_id.push_back(i - 1);
            if (i < 2)
                node->neighbors_id.push_back(i + 1);
            graph->Map.push_back(node);
        }
        walker = MakeWalker("Bunny");
    }

    Ref<MovementController> MakeWalker(const std::string& name, Vec3 position = {0, 0, 0})
    {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetWorldPosition(position);
        object->AddComponent<BaseCharacter>()->characterName = name;
        animator = object->AddComponent<CharacterAnimatorController>();
        // Added last, when the character and the animator it works with are already on the object.
        const Ref<MovementController> made = object->AddComponent<MovementController>();
        made->pathfinder = graph;
        return made;
    }

    Vec3 Position() const { return walker->WorldPosition(); }
    float Yaw() const { return engine::EulerOf(walker->Owner()->WorldRotation()).y; }
    /// The seconds until it stands still.
    double WalkToTheEnd(double most = 30)
    {
        // Counts frames at 60 to the second. When the time runs out it returns about the limit
        // instead of failing, so callers must check the position or the time themselves. A walker
        // that is already standing gives 0.
        int frames = 0;
        while (walker->IsMoving && frames < most * 60) {
            RunFrames();
            ++frames;
        }
        return frames / 60.0;
    }

    std::shared_ptr<WaypointPathfinder> graph;
    Ref<MovementController> walker;
    Ref<CharacterAnimatorController> animator;
};

TEST_F(MovementControllerTest, WalksToTheRightOfTheLineAndTurnsAtTheEnd)
{
    // The arguments after the speed are the facing to take at the end, where 6 means a yaw of 90
    // and -1 means none, and whether the walker is removed on arrival.
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, 6, false);
    EXPECT_TRUE(walker->IsMoving);
    // A pass turns n points into 2n - 1, so the three nodes become 5 and then 9 points.
    EXPECT_EQ(walker->Path.size(), 9u) << "two passes of corner cutting over three nodes";
    EXPECT_EQ(walker->lastPosition, Vec3(0, 0, 20));
    // The node is reserved as soon as the walk is asked for, not on arrival.
    EXPECT_TRUE(graph->Map[2]->locked);

    // At 4 units per second this is ten units, about as far as B.
    RunSeconds(2.5);
    EXPECT_NEAR(Position().x, 0.2f, 0.02f) << "to the right, looking north";
    EXPECT_NEAR(Position().z, 10, 0.3f);
    EXPECT_NEAR(Yaw(), 0, 1);
    EXPECT_EQ(walker->GetCurrentSpeed(), Speed);

    EXPECT_NEAR(2.5 + WalkToTheEnd(), 20 / Speed, 0.2);
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 20)), 0.15f) << "the last point is walked to exactly";
    EXPECT_EQ(walker->GetCurrentSpeed(), 0);
    // The turn to the final facing is gradual and begins after the walk, so it gets time of its
    // own.
    RunSeconds(3);
    EXPECT_NEAR(Yaw(), 90, 0.5f);
    EXPECT_TRUE(graph->Map[2]->locked) << "it stands on the node it went to";
}

TEST_F(MovementControllerTest, AOnePointPathIsWalkedStraight)
{
    // From 8 the nearest node is B at 10, and B is nearest to the target 11 as well. The path is
    // that one node, and the walk ends at 10, not at 11.
    walker->Owner()->SetWorldPosition({0, 0, 8});
    walker->MoveToTarget(Vec3(0, 0, 11), Speed, -1, false);
    ASSERT_EQ(walker->Path.size(), 1u);
    EXPECT_EQ(walker->relativeOffset, Vec3(0));
    const engine::Quat facing = walker->Owner()->WorldRotation();
    WalkToTheEnd();
    // Compared exactly: without a sideways offset nothing may move it off the line.
    EXPECT_EQ(Position().x, 0);
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 10)), 0.15f);
    RunSeconds(1);
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 10)), 0.15f);
    EXPECT_NEAR(Yaw(), engine::EulerOf(facing).y, 0.5f) << "without a final facing it keeps its own";
}

TEST_F(MovementControllerTest, CornerCuttingDoublesTheSegmentsOnEachPass)
{
    const auto Points = [](std::initializer_list<Vec3> positions) {
        WaypointPath path;
        for (const Vec3& position : positions)
            path.push_back(std::make_shared<Waypoint>(position));
        return path;
    };
    // The setting counts passes beyond the first, and a negative one means no pass at all. From 4
    // points that gives 4, 7, 13 and 25.
    for (const auto& [iterations, count] : std::vector<std::pair<int, size_t>>{{-3, 4}, {0, 7}, {1, 13}, {2, 25}}) {
        walker->smoothPathIterations = iterations;
        walker->Path = Points({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}});
        walker->MakePathSmooth();
        EXPECT_EQ(walker->Path.size(), count) << iterations;
        EXPECT_EQ(walker->Path.back()->Position(), Vec3(4, 0, 0));
    }

    walker->smoothPathIterations = 0;
    walker->Path = Points({{0, 0, 0}, {0, 0, 4}, {4, 0, 4}});
    walker->MakePathSmooth();
    std::vector<Vec3> positions;
    for (const auto& point : walker->Path)
        positions.push_back(point->Position());
    // Each segment gives the points at a quarter and three quarters of its length: z 1 and 3 on
    // the first, x 1 and 3 on the second. The old start and the corner are gone, while the end is
    // kept so the walk still arrives there.
    EXPECT_EQ(positions, (std::vector<Vec3>{{0, 0, 1}, {0, 0, 3}, {1, 0, 4}, {3, 0, 4}, {4, 0, 4}}));

    // The point before an animation node and the node stay; the way out of the node is not cut in that pass.
    auto animated = std::make_shared<WaypointData>();
    animated->position = {8, 0, 0};
    animated->inAnimation = "Wave";
    walker->Path = Points({{0, 0, 0}, {4, 0, 0}});
    walker->Path.push_back(animated);
    for (const auto& point : Points({{12, 0, 0}, {16, 0, 0}}))
        walker->Path.push_back(point);
    walker->MakePathSmooth();
    positions.clear();
    for (const auto& point : walker->Path)
        positions.push_back(point->Position());
    // From x at 0, 4, 8, 12 and 16, with the animation at 8: the first segment is cut to 1 and 3,
    // then 4 and 8 stay as they are. Nothing is taken from 8 to 12, and the last segment gives 13
    // and 15, followed by the end at 16.
    EXPECT_EQ(positions,
              (std::vector<Vec3>{{1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {8, 0, 0}, {13, 0, 0}, {15, 0, 0}, {16, 0, 0}}));
}

TEST_F(MovementControllerTest, WaitsAtAnAnimationNodeUntilItsAnimationEnds)
{
    graph->Map[1]->inAnimation = "Wave";
    // Starting behind A makes A the point before the animation node, so the walker has some way to
    // go before it stops to play.
    walker->Owner()->SetWorldPosition({0, 0, -5});
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, false);
    ASSERT_TRUE(RunUntil([&] { return walker->animationTrigger; }));
    // The animator still plays it.
    animator->isWaitEndAnimation = true;
    const Vec3 stop = Position();
    const engine::Quat facing = walker->Owner()->WorldRotation();
    EXPECT_LT(glm::distance(stop, Vec3(0, 0, 0)), 0.4f) << "it plays at the point before the node";
    EXPECT_EQ(walker->Path.front(), graph->Map[1]);

    RunSeconds(1);
    EXPECT_EQ(Position(), stop);
    EXPECT_EQ(walker->Owner()->WorldRotation(), facing) << "no turn while it plays";
    // Waiting counts as part of the walk, so IsMoving stays true while the speed is 0.
    // WalkToTheEnd would keep counting here until its limit.
    EXPECT_TRUE(walker->IsMoving);
    EXPECT_EQ(walker->GetCurrentSpeed(), 0);

    animator->isWaitEndAnimation = false;
    RunFrames();
    EXPECT_FALSE(walker->animationTrigger);
    EXPECT_NE(walker->Path.front(), graph->Map[1]);
    WalkToTheEnd();
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 20)), 0.15f);
}

TEST_F(MovementControllerTest, ANewWalkDuringAWaypointAnimationIsAWalkOfItsOwn)
{
    // D lies twenty behind A.
    auto far = std::make_shared<WaypointData>();
    far->position = {0, 0, -20};
    far->neighbors_id = {0};
    // D gets index 3 in Map, and the link is entered on both sides: {0} for D and 3 for A.
    graph->Map.push_back(far);
    graph->Map[0]->neighbors_id.push_back(3);
    graph->Map[1]->inAnimation = "Wave";
    walker->SetIgnoreWaypoints(true);
    walker->Owner()->SetWorldPosition({0, 0, -5});
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, false);
    ASSERT_TRUE(RunUntil([&] { return walker->animationTrigger; }));
    animator->isWaitEndAnimation = true;

    // Sent off while it waves, it walks at its speed, and the next animation node it comes to is played.
    walker->MoveToTarget(Vec3(0, 0, -20), Speed, -1, false);
    RunFrames(10);
    EXPECT_TRUE(walker->IsMoving);
    // The animator is still waiting at this point. If the new walk had kept the old wait, the
    // speed would be 0.
    EXPECT_EQ(walker->GetCurrentSpeed(), Speed);
    animator->isWaitEndAnimation = false;
    far->inAnimation = "Sit";
    walker->MoveToTarget(Vec3(0, 0, -20), Speed, -1, false);
    // With D already in front, the next frame must start its animation without any walking first.
    ASSERT_EQ(walker->Path.front(), far);
    RunFrames();
    EXPECT_TRUE(walker->animationTrigger);
}

TEST_F(MovementControllerTest, FacingsFollowTheTable)
{
    // The yaw is 180 + 45 * direction, less 360 once past it: 1 gives 225 and 5 gives 405 - 360 =
    // 45. Direction 4 gives 360 and not 0, and numbers outside 0 to 7 give 0. Directions 2 and 6
    // are covered by the turns below.
    for (const auto& [direction, yaw] : std::vector<std::pair<int, float>>{
             {0, 180}, {1, 225}, {3, 315}, {4, 360}, {5, 45}, {7, 135}, {8, 0}, {-2, 0}, {-1, 0}})
        EXPECT_EQ(MovementController::GetAngleFromDirection(direction), yaw) << direction;

    walker->SetDirectionImmediate(6);
    EXPECT_NEAR(Yaw(), 90, 0.01f);
    // Although the table gives 0 for -1, neither way of turning acts on it; the walker stays at
    // 90.
    walker->SetDirection(-1);
    walker->SetDirectionImmediate(-1);
    RunSeconds(1);
    EXPECT_NEAR(Yaw(), 90, 0.01f);

    // A smooth turn is not cancelled by an immediate one.
    walker->SetDirection(2);
    RunFrames();
    EXPECT_GT(Yaw(), 90.5f);
    // This puts the yaw at 180, but the smooth turn begun above goes on from there to its own
    // goal, 270.
    walker->SetDirectionImmediate(0);
    RunSeconds(3);
    EXPECT_NEAR(Yaw(), 270, 0.5f);
}

TEST_F(MovementControllerTest, AWalkerSentAwayIsRemovedAtTheEndOfTheFrameItArrives)
{
    walker->MoveToTarget(Vec3(0, 0, 10), Speed, 2, true);
    int movingFrames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the walker is never removed.
    while (walker && movingFrames < 600) {
        RunFrames();
        movingFrames += walker->IsMoving;
    }
    EXPECT_FALSE(walker) << "removed";
    // Reads through a handle that already tests false, so this has to come in the same frame as
    // the removal, before another one runs.
    EXPECT_FALSE(walker->IsMoving) << "in the frame in which it stopped";
    EXPECT_NEAR(movingFrames / 60.0, 10 / Speed, 0.2);
    // At the end it swings a little toward the exact last point, but never round to its facing, 270.
    EXPECT_LT(std::min(Yaw(), 360 - Yaw()), 15) << Yaw();
}

TEST_F(MovementControllerTest, AWalkerThatLeavesGivesUpTheNodeItWentTo)
{
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, true);
    // Waits for the removal itself, since the reservation has to be gone by then.
    ASSERT_TRUE(RunUntil([&] { return !walker; }));
    EXPECT_FALSE(graph->Map[2]->locked);

    // Another walker, which honours reservations, can go there now.
    const Ref<MovementController> next = MakeWalker("Duck", {0, 0, 10});
    int failures = 0;
    next->OnCantFindPath.Add([&] { ++failures; });
    next->MoveToTarget("C", Speed, -1, false);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(next->IsMoving);
}

TEST_F(MovementControllerTest, AWalkerSentAwayLeavesAlsoWhenItsWayIsTaken)
{
    // Another walker is heading for C.
    graph->Map[2]->locked = true;
    int failures = 0;
    walker->OnCantFindPath.Add([&] { ++failures; });
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, true);
    // The failure is reported during the request, while the removal takes a frame or so more. The
    // lock on C was not set by this walker and must outlast it.
    EXPECT_EQ(failures, 1);
    RunFrames(2);
    EXPECT_FALSE(walker) << "removed where it stood";
    EXPECT_TRUE(graph->Map[2]->locked) << "the other walker keeps its node";
}

TEST_F(MovementControllerTest, OutOfSightItHurries)
{
    const Ref<engine::Camera> camera = Make<engine::Camera>("Camera");
    camera->Owner()->SetWorldPosition({0, 0, -10});
    // The body is a child of the walker and moves along with it, so whether it is in view depends
    // on where the walker is.
    const Ref<engine::SpriteRenderer> body =
        SceneObject::Create("Body", walker->Owner())->AddComponent<engine::SpriteRenderer>();
    struct Case {
        bool used;
        bool listed;
        Vec3 cameraAt;
        float expected;
    };
    // Hurrying takes three things at once: the option is on, a renderer is listed and that
    // renderer is out of the camera's view. The first case has them all and expects 5 * 4 = 20
    // units per second; the other three lack one each and expect 4.
    for (const Case& test : {Case{true, true, {100, 0, -10}, 5 * Speed}, Case{true, true, {0, 0, -10}, Speed},
                             Case{true, false, {100, 0, -10}, Speed}, Case{false, true, {100, 0, -10}, Speed}}) {
        camera->Owner()->SetWorldPosition(test.cameraAt);
        walker->Owner()->SetWorldPosition({0, 0, 0});
        // Clears the path and the reservation left by the case before, so that each case starts
        // afresh from A.
        walker->ForceStop();
        walker->extraSpeedMovement.useExtraSpeedMovement = test.used;
        walker->extraSpeedMovement.renderers.clear();
        if (test.listed)
            walker->extraSpeedMovement.renderers.push_back(body);
        walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, false);
        // Half a second covers about ten of the twenty units even at the higher speed, so the
        // walker has not arrived and the average is not lowered by standing.
        RunSeconds(0.5);
        // Each point reached costs a frame, which shows at five times the speed.
        EXPECT_NEAR(Position().z / 0.5f, test.expected, test.expected * 0.15f)
            << test.used << test.listed << test.cameraAt.x;
    }
}

TEST_F(MovementControllerTest, StopHoldsTheWalkWhereItIs)
{
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, false);
    RunSeconds(1);
    // Stop keeps the rest of the path and leaves IsMoving true, but frees the reserved node and
    // brings the speed to 0. ForceStop, further down, also empties the path.
    walker->Stop();
    const Vec3 held = Position();
    const size_t left = walker->Path.size();
    EXPECT_FALSE(graph->Map[2]->locked) << "its reservation is given up";
    RunSeconds(1);
    EXPECT_EQ(Position(), held);
    EXPECT_EQ(walker->Path.size(), left);
    EXPECT_TRUE(walker->IsMoving);
    EXPECT_EQ(walker->GetCurrentSpeed(), 0);

    // A new request is enough to get a stopped walker going again.
    walker->MoveToTarget("A", Speed, -1, false);
    EXPECT_EQ(walker->GetLastTargetPointName(), "A");
    WalkToTheEnd();
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 0)), 0.15f);

    walker->ForceStop();
    EXPECT_TRUE(walker->Path.empty());
    EXPECT_FALSE(graph->Map[0]->locked);
}

TEST_F(MovementControllerTest, AFailedRequestEndsTheWalk)
{
    int failures = 0;
    walker->OnCantFindPath.Add([&] { ++failures; });
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, false);
    // Takes the walker to about z = 8, so that the way to A is a real one and the lock on A
    // matters.
    RunSeconds(2);
    // Another walker has taken A.
    graph->Map[0]->locked = true;
    walker->MoveToTarget(Vec3(0, 0, 0), Speed, -1, false);
    EXPECT_EQ(failures, 1);
    // The path is emptied during the failed request, but IsMoving turns false a frame later.
    EXPECT_TRUE(walker->Path.empty());
    RunFrames();
    EXPECT_FALSE(walker->IsMoving);
    const Vec3 halted = Position();
    RunSeconds(0.5);
    EXPECT_EQ(Position(), halted);

    try {
        // Unlike a taken node, an unknown name does not go through OnCantFindPath: it throws. The
        // try block is there to compare the message as well as the type.
        walker->MoveToTarget("Nowhere", Speed, -1, false);
        ADD_FAILURE() << "an unknown name throws";
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "Not found point Nowhere");
    }
    EXPECT_FALSE(walker->IsMoving);
}

TEST_F(MovementControllerTest, ADisabledWalkerGetsTheRawPathAndWalksItWhenEnabled)
{
    // While the walker is disabled, the request stores the three nodes as found and stops there:
    // no corners are cut, and neither the last position nor the sideways offset is set.
    walker->SetEnabled(false);
    walker->MoveToTarget(Vec3(0, 0, 20), Speed, -1, false);
    EXPECT_EQ(walker->Path.size(), 3u);
    EXPECT_FALSE(walker->IsMoving);
    EXPECT_EQ(walker->lastPosition, Vec3(0));
    EXPECT_EQ(walker->relativeOffset, Vec3(0));
    // Enabling it is enough to start on the stored path, without a second request. After a second
    // it has passed A, where it stood, and is on its way to B.
    walker->SetEnabled(true);
    RunSeconds(1);
    EXPECT_TRUE(walker->IsMoving);
    EXPECT_EQ(walker->Path.front(), graph->Map[1]) << "the nodes themselves, without cut corners";
    WalkToTheEnd();
    EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 20)), 0.15f);
}

} // namespace
