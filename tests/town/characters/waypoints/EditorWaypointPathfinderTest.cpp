/*
 * Checks how a tree of waypoint nodes in the scene is baked into the graph of a
 * WaypointPathfinder. Nodes are created below the baker and linked by reference, then FillData
 * turns them into records whose neighbours are indices. A bake either replaces the whole Map or
 * leaves it as it was, and the manager runs several bakers in turn.
 */
#include "town/characters/waypoints/EditorWaypointPathfinder.h"

#include "support/EngineTest.h"
#include "town/characters/waypoints/PathfinderManager.h"
#include "town/characters/waypoints/WaypointNode.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

class EditorWaypointPathfinderTest : public EngineTest {
protected:
    EditorWaypointPathfinderTest()
    {
        // The bake writes into an existing graph, so each test gets a baker with an empty one of
        // its own.
        baker = Make<EditorWaypointPathfinder>("Meadow");
        baker->pathfinder = std::make_shared<WaypointPathfinder>();
    }

    // Without a parent the node goes directly below the baker. Only nodes somewhere below it
    // belong to its graph.
    Ref<WaypointNode> Node(const std::string& name, Vec3 position, Ref<SceneObject> parent = {})
    {
        const Ref<WaypointNode> node =
            SceneObject::Create(name, parent ? parent : baker->Owner())->AddComponent<WaypointNode>();
        node->SetPosition(position);
        return node;
    }

    // Links are stored on each node separately, so a two-way link takes an entry on both sides.
    static void Link(const Ref<WaypointNode>& a, const Ref<WaypointNode>& b)
    {
        a->neighbors.push_back(b);
        b->neighbors.push_back(a);
    }

    Ref<EditorWaypointPathfinder> baker;
};

TEST_F(EditorWaypointPathfinderTest, BakesTheNodesBelowItInHierarchyOrder)
{
    const Ref<WaypointNode> gate = Node("Gate", {0, 0, 0});
    // Pond carries no node and takes no index, but the node inside it is still found. The order is
    // Gate 0, Bank 1, Jetty 2.
    const Ref<SceneObject> pond = SceneObject::Create("Pond", baker->Owner());
    const Ref<WaypointNode> bank = Node("Bank", {4, 0, 0}, pond);
    const Ref<WaypointNode> jetty = Node("Jetty", {4, 0, 6});
    Link(gate, bank);
    Link(bank, jetty);
    // An empty reference in the list must not end up as an index. Bank keeps just 0 and 2.
    bank->neighbors.push_back({});
    gate->nodeName = "Gate";
    jetty->inAnimation = "Fish";
    jetty->playTime = 3;
    baker->searchMethod = WaypointPathfinder::WaypointMethod::ExactPosition;
    // A graph that was in use before the bake is built again from the new nodes.
    baker->pathfinder->Init();

    baker->FillData();
    const WaypointPathfinder& graph = *baker->pathfinder;
    ASSERT_EQ(graph.Map.size(), 3u);
    EXPECT_EQ(graph.SearchMethod, WaypointPathfinder::WaypointMethod::ExactPosition);
    EXPECT_EQ(graph.Map[1]->position, Vec3(4, 0, 0));
    EXPECT_EQ(graph.Map[1]->neighbors_id, (std::vector<int>{0, 2})) << "the missing neighbour is dropped";
    EXPECT_EQ(graph.Map[0]->nodeName, "Gate");
    EXPECT_EQ(graph.Map[2]->inAnimation, "Fish");
    // The node was given only an animation and a time, so Trigger comes without being set in this
    // test.
    EXPECT_EQ(graph.Map[2]->animationPlayType, WaypointData::AnimationType::Trigger);
    EXPECT_EQ(graph.Map[2]->playTime, 3);
    EXPECT_FALSE(graph.Map[2]->locked);
    EXPECT_EQ(baker->pathfinder->GetNamedPoint("Gate"), Vec3(0, 0, 0));
    // The exact method adds the goal as a point of its own, even though it lies right on Jetty:
    // Gate, Bank, Jetty, goal.
    EXPECT_EQ(baker->pathfinder->FindPath({0, 0, 0}, {4, 0, 6}).size(), 4u) << "three nodes and the goal";
}

TEST_F(EditorWaypointPathfinderTest, AFaultyGraphWritesNothing)
{
    // This record marks the old content. Comparing the pointer afterwards shows that the Map was
    // not rebuilt, which a look at its size alone could not tell.
    const auto before = std::make_shared<WaypointData>();
    baker->pathfinder->Map = {before};
    const Ref<WaypointNode> a = Node("A", {0, 0, 0});
    const Ref<WaypointNode> b = Node("B", {1, 0, 0});
    const Ref<WaypointNode> stranger = Make<WaypointNode>("Stranger");
    Link(a, b);

    const Ref<WaypointNode> lonely = Node("Lonely", {2, 0, 0});
    baker->FillData();
    EXPECT_EQ(baker->pathfinder->Map, (std::vector<std::shared_ptr<WaypointData>>{before}))
        << "a node without neighbours";
    // The lonely node has to be gone before the next bake, or its fault would hide the one tested
    // there.
    engine::Destroy(lonely->Owner());
    RunFrames();

    b->neighbors.push_back(stranger);
    baker->FillData();
    EXPECT_EQ(baker->pathfinder->Map.size(), 1u) << "a neighbour outside the graph";
    // Taking the stranger out again leaves the doubled name as the only fault.
    b->neighbors.pop_back();

    a->nodeName = b->nodeName = "Twin";
    // A doubled name throws, while the two faults above merely leave the Map alone. A caller has
    // to be ready for both.
    EXPECT_THROW(baker->FillData(), engine::Error);
    EXPECT_EQ(baker->pathfinder->Map.size(), 1u) << "a name given twice";

    // The manager goes on past a baker that fails.
    const Ref<EditorWaypointPathfinder> other = Make<EditorWaypointPathfinder>("Other");
    other->pathfinder = std::make_shared<WaypointPathfinder>();
    Link(Node("C", {0, 0, 0}, other->Owner()), Node("D", {3, 0, 0}, other->Owner()));
    const Ref<PathfinderManager> manager = Make<PathfinderManager>();
    // The first baker still has its twins and throws, and the good one stands after it. Its two
    // nodes are baked only if the manager catches the error and goes on.
    manager->editorWaypointPathfinders = {baker, other};
    manager->FillAllData();
    EXPECT_EQ(other->pathfinder->Map.size(), 2u);
}

} // namespace
