/*
 * Checks the manager that hands out waypoint graphs by zone and sends its walker across the quest
 * graph at the start, and the creator that places nodes with the pointer. Both tests build their
 * objects by hand, let frames run so that the components start, and then read the result from the
 * scene.
 */
#include "town/characters/waypoints/PathfinderManager.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointCreator.h"
#include "town/characters/waypoints/WaypointNode.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using Zone = PathfinderManager::WaypointsZone;

namespace {

using PathfinderManagerTest = EngineTest;

TEST_F(PathfinderManagerTest, OnStartItWalksItsWalkerAcrossTheQuestGraph)
{
    auto quests = std::make_shared<WaypointPathfinder>();
    for (const Vec3& position : {Vec3(5, 0, 80), Vec3(40, 0, 50), Vec3(80, 0, 20)}) {
        quests->Map.push_back(std::make_shared<WaypointData>());
        quests->Map.back()->position = position;
    }
    // Neighbours are indices into Map, and the links run both ways along the chain 0, 1, 2.
    quests->Map[0]->neighbors_id = {1};
    quests->Map[1]->neighbors_id = {0, 2};
    quests->Map[2]->neighbors_id = {1};

    const Ref<SceneObject> object = SceneObject::Create("Pathfinder");
    // The object stays inactive while it is put together, so that its components do not start
    // before the walker and the manager have their graph.
    object->SetActive(false);
    object->AddComponent<CharacterAnimatorController>();
    const Ref<MovementController> walker = object->AddComponent<MovementController>();
    walker->pathfinder = quests;
    const Ref<PathfinderManager> manager = object->AddComponent<PathfinderManager>();
    manager->waypointPathfinders = {quests};
    // Only the quest zone has a graph in the list. Asking for a zone without one is an error and
    // does not return null.
    EXPECT_THROW(manager->ZonePathfinder(Zone::Tigers), engine::Error);
    EXPECT_EQ(manager->ZonePathfinder(Zone::Quests), quests);

    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(PathfinderManager::Instance(), manager);
    // The test never calls Init on this graph, so it was done in the course of the start.
    EXPECT_TRUE(quests->init);
    ASSERT_EQ(walker->Path.size(), 3u) << "the path it found, in place of the walker's own";
    EXPECT_EQ(walker->Path.back(), quests->Map[2]);
    RunSeconds(10);
    // The first node is about 80 away from the origin, so a distance above 15 shows real walking
    // without fixing the speed or the exact place.
    EXPECT_GT(glm::distance(walker->WorldPosition(), Vec3(0)), 15);
}

TEST_F(PathfinderManagerTest, ThePointerPlacesANodeWhereItPresses)
{
    AddAsset("town/waypoints/Waypoint.mould", R"({"WaypointNode": {}})");
    const Ref<engine::Camera> camera = Make<engine::Camera>("Main Camera");
    camera->Owner()->SetTag("MainCamera");
    camera->Owner()->SetWorldPosition({0, 0, -10});
    const Ref<engine::BoxCollider> ground = Make<engine::BoxCollider>("Ground");
    // The box is 1 deep around the origin, so its face towards the camera at z = -10 lies at z =
    // -0.5. The new node is expected there and not at the box's centre.
    ground->size = {20, 20, 1};
    const Ref<WaypointCreator> creator = Make<WaypointCreator>("Nodes");
    RunFrames();

    const engine::Vec2 centre = engine::Screen::Size() / 2.f;
    engine::Input::Post(engine::PointerPressed{centre});
    engine::Input::Post(engine::PointerReleased{centre});
    RunFrames(3);
    // One press gives one node, although a release and three frames follow.
    ASSERT_EQ(creator->Owner()->ChildCount(), 1);
    const Ref<SceneObject> node = creator->Owner()->Child(0);
    EXPECT_EQ(node->Name(), "Waypoint");
    EXPECT_TRUE(node->GetComponent<WaypointNode>());
    EXPECT_LT(glm::distance(node->WorldPosition(), Vec3(0, 0, -0.5f)), 1e-3f);

    // With the collider switched off, the same press at the same spot meets nothing, so the count
    // must stay at one.
    ground->Owner()->SetActive(false);
    engine::Input::Post(engine::PointerPressed{centre});
    RunFrames(2);
    EXPECT_EQ(creator->Owner()->ChildCount(), 1) << "a press on nothing places nothing";
}

} // namespace
