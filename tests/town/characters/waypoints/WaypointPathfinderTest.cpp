/*
 * Checks the search for ways over a graph of waypoints, from the heap and the locks up to queued
 * requests. Small graphs built by hand fix one rule each: direction of links, ties, nodes left out
 * at either end, reserved ends and names. The last test compares the search with a plain
 * relaxation over a large random graph. The final argument of TryFindPath makes it ignore locks.
 * With false, a successful search also reserves its end node, which affects later searches on the
 * same graph.
 */
#include "town/characters/waypoints/WaypointPathfinder.h"

#include "core/InvokeHelper.h"
#include "support/EngineTest.h"

#include <cstdio>
#include <map>
#include <random>

using engine::Vec3;
using Method = WaypointPathfinder::WaypointMethod;

namespace {

// A node in short form. Its index is its place in the list given to MakeGraph, and the neighbours
// refer to those indices.
struct NodeLayout {
    Vec3 position;
    std::vector<int> neighbours;
    std::string name = {};
};

std::shared_ptr<WaypointPathfinder> MakeGraph(const std::vector<NodeLayout>& nodes,
                                              Method method = Method::ClosestWaypoint)
{
    // Init is not called here. A search can start on the graph as it is, but tests that use the
    // heap or the queue by hand call Init first.
    auto graph = std::make_shared<WaypointPathfinder>();
    graph->SearchMethod = method;
    for (const NodeLayout& layout : nodes) {
        auto node = std::make_shared<WaypointData>();
        node->position = layout.position;
        node->neighbors_id = layout.neighbours;
        node->nodeName = layout.name;
        graph->Map.push_back(node);
    }
    return graph;
}

/// The graph index of each point, or -1 for a free point.
std::vector<int> Ids(const WaypointPath& path)
{
    std::vector<int> ids;
    for (const std::shared_ptr<IWaypoint>& point : path) {
        // The cast tells a node of the graph from a free point such as an exact goal. The IDs are
        // meaningful only for paths that came from a search.
        const auto node = std::dynamic_pointer_cast<WaypointData>(point);
        ids.push_back(node ? node->ID : -1);
    }
    return ids;
}

/// Three nodes on a line along x, ten apart, linked both ways.
std::shared_ptr<WaypointPathfinder> Line(Method method = Method::ClosestWaypoint)
{
    // The end nodes have one neighbour each and the middle one has both.
    return MakeGraph({{{0, 0, 0}, {1}}, {{10, 0, 0}, {0, 2}}, {{20, 0, 0}, {1}}}, method);
}

using WaypointPathfinderTest = EngineTest;

TEST_F(WaypointPathfinderTest, TakesTheShorterWayEvenWhenItIsFoundSecond)
{
    // P is opened first, so M is first reached through it; the way through Q is shorter and must replace it.
    const auto graph = MakeGraph({
        {{0, 0, 0}, {1, 2}},  // S
        {{0, 0, 2}, {3}},     // P
        {{-2, 0, 0.5f}, {3}}, // Q
        {{-4, 0, 1}, {4}},    // M
        {{0, 0, 10}, {}},     // E
    });
    WaypointPath path;
    ASSERT_TRUE(graph->TryFindPath({0, 0, 0}, {0, 0, 10}, path, false));
    // The way from S to M is 2 + 4.12 = 6.12 through P and 2.06 + 2.06 = 4.12 through Q. Had the
    // search kept the first way it found to M, node 1 would stand here in place of 2.
    EXPECT_EQ(Ids(path), (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(WaypointPathfinderTest, FollowsEdgesOnlyTheWayTheyAreStored)
{
    // The only link runs from node 0 to node 1, and node 2 has none at all.
    const auto graph = MakeGraph({{{0, 0, 0}, {1}}, {{10, 0, 0}, {}}, {{30, 0, 0}, {}}});
    // The path starts with a stale point in it, so the check below shows that a failed search
    // empties its output.
    WaypointPath path = {std::make_shared<Waypoint>()};
    EXPECT_FALSE(graph->TryFindPath({10, 0, 0}, {0, 0, 0}, path, false));
    EXPECT_TRUE(path.empty());
    // The goal of a failed search stays free. A lock left behind would keep other walkers from a
    // place nobody is going to.
    EXPECT_FALSE(graph->Map[0]->locked);
    EXPECT_FALSE(graph->TryFindPath({0, 0, 0}, {30, 0, 0}, path, false)) << "an island is out of reach";
    EXPECT_TRUE(graph->TryFindPath({0, 0, 0}, {10, 0, 0}, path, false));
    EXPECT_EQ(Ids(path), (std::vector<int>{0, 1}));

    const auto empty = MakeGraph({});
    EXPECT_FALSE(empty->TryFindPath({0, 0, 0}, {1, 0, 0}, path, false));
    EXPECT_FALSE(empty->FindClosestNode({0, 0, 0}));
    // Freeing a point on a graph without nodes must simply do nothing.
    empty->UnlockPoint({0, 0, 0});
}

TEST_F(WaypointPathfinderTest, TiesGoToTheNeighbourListedFirst)
{
    // Two ways of the same length round a square.
    for (const auto& [order, expected] :
         std::vector<std::pair<std::vector<int>, std::vector<int>>>{{{1, 2}, {0, 1, 3}}, {{2, 1}, {0, 2, 3}}}) {
        // Both ways are 1.41 + 1.41 long, so nothing but the order of node 0's neighbours can
        // decide. Swapping that order swaps the way.
        const auto graph = MakeGraph({{{0, 0, 0}, order}, {{1, 0, 1}, {3}}, {{1, 0, -1}, {3}}, {{2, 0, 0}, {}}});
        WaypointPath path;
        ASSERT_TRUE(graph->TryFindPath({-1, 0, 0}, {2, 0, 0}, path, true));
        EXPECT_EQ(Ids(path), expected);
    }
}

TEST_F(WaypointPathfinderTest, TheNearestNodeIsTheFirstOfEquallyNearOnes)
{
    const auto graph = MakeGraph({{{5, 0, 0}, {}}, {{-1, 0, 0}, {}}, {{1, 0, 0}, {}}, {{0, 0, 1}, {}}});
    const std::optional<WaypointListNode> nearest = graph->FindClosestNode({0, 0, 0});
    ASSERT_TRUE(nearest);
    // Nodes 1, 2 and 3 are all 1 away from the point. Node 1 wins because a later node has to be
    // nearer, not just as near, to replace it.
    EXPECT_EQ(nearest->ID, 1);
    EXPECT_EQ(nearest->position, Vec3(-1, 0, 0));
    EXPECT_EQ(nearest->parent, nullptr);
}

TEST_F(WaypointPathfinderTest, TheHeapKeepsEqualKeysInTheirOrderAndTakesTheLeftOfEqualChildren)
{
    const auto graph = MakeGraph(std::vector<NodeLayout>(6, {{0, 0, 0}, {}}));
    // The heap is used directly here, without a search that would prepare the graph.
    graph->Init();
    // Takes entries until -1 reports an empty heap, so each round also leaves it empty for the
    // next.
    const auto drain = [&] {
        std::vector<int> order;
        for (int id = graph->BHGetLowest(); id != -1; id = graph->BHGetLowest())
            order.push_back(id);
        return order;
    };
    // A later equal key stays below; after the root goes, the last entry stops under an equal child.
    for (int id = 0; id < 3; ++id)
        graph->BHInsertNode(NodeSearch(id, 5.f));
    // With equal keys the heap is 0, 1, 2 from the top. Taking 0 moves the last entry, 2, to the
    // top, where it stays because 1 is not smaller. The result is not the order of insertion, and
    // ties in the search depend on it.
    EXPECT_EQ(drain(), (std::vector<int>{0, 2, 1}));

    for (const auto& [id, key] : std::vector<std::pair<int, float>>{{0, 1}, {1, 3}, {2, 3}, {3, 9}})
        graph->BHInsertNode(NodeSearch(id, key));
    // After 0 is taken, entry 3 with key 9 moves to the top and has to sink. Its children 1 and 2
    // both have key 3 and the left one comes up, so 1 leaves before 2.
    EXPECT_EQ(drain(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(graph->BHGetLowest(), -1);
}

TEST_F(WaypointPathfinderTest, ANodeAlreadyPassedIsLeftOut)
{
    WaypointPath path;
    const auto graph = Line();
    struct Case {
        Vec3 start;
        std::vector<int> expected;
    };
    // Node 1 is 10 from node 0. From x = 4 it is only 6 away, so going back to node 0 would be a
    // detour and it is dropped. From x = -1 it is 11 away and from z = 3 about 10.44, so node 0
    // stays in.
    for (const Case& test : {Case{{4, 0, 0}, {1, 2}}, Case{{-1, 0, 0}, {0, 1, 2}}, Case{{0, 0, 3}, {0, 1, 2}}}) {
        ASSERT_TRUE(graph->TryFindPath(test.start, {20, 0, 0}, path, true));
        EXPECT_EQ(Ids(path), test.expected) << test.start.x << " " << test.start.z;
    }
}

TEST_F(WaypointPathfinderTest, AReservedEndIsAvoidedUnlessLocksAreIgnored)
{
    const auto graph = Line();
    WaypointPath path;
    ASSERT_TRUE(graph->TryFindPath({0, 0, 0}, {20, 0, 0}, path, false));
    EXPECT_TRUE(graph->Map[2]->locked);
    // The goal at 19 belongs to node 2, which the first search reserved. The lock applies to the
    // nearest node, so a goal beside it is refused as well.
    EXPECT_FALSE(graph->TryFindPath({10, 0, 0}, {19, 0, 0}, path, false)) << "another walker must not go there";
    EXPECT_TRUE(path.empty());

    ASSERT_TRUE(graph->TryFindPath({0, 0, 0}, {10, 0, 0}, path, true));
    EXPECT_FALSE(graph->Map[1]->locked) << "a search that ignores locks reserves nothing";
    // A search that ignores locks does not release any either: node 2 keeps the reservation made
    // by the first search.
    EXPECT_TRUE(graph->Map[2]->locked);
    ASSERT_TRUE(graph->TryFindPath({0, 0, 0}, {20, 0, 0}, path, true));

    // Setting out from the reserved node frees it.
    ASSERT_TRUE(graph->TryFindPath({20, 0, 0}, {10, 0, 0}, path, false));
    EXPECT_FALSE(graph->Map[2]->locked);
    EXPECT_TRUE(graph->Map[1]->locked);
    // The point need not lie on the node. It is about 2.2 from node 1 and about 8.1 from node 2,
    // so node 1 is freed.
    graph->UnlockPoint({12, 0, 1});
    EXPECT_FALSE(graph->Map[1]->locked);
}

TEST_F(WaypointPathfinderTest, StartAndEndAtOneNodeGiveThatNodeReserved)
{
    const auto graph = Line();
    // Both points are nearest to node 1, so no link is walked. FindPath heeds locks and reserves
    // the end, like TryFindPath with false.
    const WaypointPath path = graph->FindPath({9, 0, 0}, {11, 0, 1});
    EXPECT_EQ(Ids(path), (std::vector<int>{1}));
    EXPECT_TRUE(graph->Map[1]->locked);
    EXPECT_TRUE(graph->FindPath({9, 0, 0}, {11, 0, 1}).size() == 1) << "its own start is freed first";
}

TEST_F(WaypointPathfinderTest, AnExactSearchEndsAtTheGoal)
{
    const auto graph = Line(Method::ExactPosition);
    WaypointPath path;
    struct Case {
        Vec3 goal;
        std::vector<int> expected;
    };
    // The end node is skipped when the goal lies nearer to the node before it.
    for (const Case& test : {Case{{14, 0, 0}, {0, 1, -1}}, Case{{8, 0, 2}, {0, -1}}, Case{{-2, 0, 0}, {-1}}}) {
        // The goal at 14 is 14 from node 0, farther than node 1 at 10, so node 1 stays. The goal
        // (8, 0, 2) is about 8.25 from node 0, so node 1 would be a detour. At -2 start and goal
        // share node 0, and only the goal itself is left, shown as -1.
        ASSERT_TRUE(graph->TryFindPath({-1, 0, 0}, test.goal, path, true));
        EXPECT_EQ(Ids(path), test.expected) << test.goal.x;
        EXPECT_EQ(path.back()->Position(), test.goal);
        EXPECT_EQ(path.back()->Type(), WaypointType::Point);
    }
    ASSERT_TRUE(graph->TryFindPath({0, 0, 0}, {8, 0, 2}, path, false));
    EXPECT_TRUE(graph->Map[1]->locked) << "the node nearest the goal is reserved even when the walk skips it";
}

TEST_F(WaypointPathfinderTest, NamesLeadToTheirNodes)
{
    const auto graph = MakeGraph({{{0, 0, 0}, {1}, "Gate"}, {{5, 0, 0}, {0}, "Pond"}, {{9, 0, 0}, {}, "Gate"}});
    // Output still buffered from earlier would otherwise land in the captured text. The second
    // flush makes sure the message has been written before it is read.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    graph->Init();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WaypointNode with name \"Gate\" already exists.\n");
    EXPECT_EQ(graph->GetNamedPoint("Pond"), Vec3(5, 0, 0));
    EXPECT_EQ(graph->GetNamedPoint("Gate"), Vec3(0, 0, 0)) << "the first node keeps a name given twice";
    EXPECT_TRUE(graph->init);
    // Init turns the stored indices into plain pointers to the records that Map owns. They do not
    // keep the records alive, so changing Map afterwards leaves them out of date.
    EXPECT_EQ(graph->Map[1]->neighbors, (std::vector<WaypointData*>{graph->Map[0].get()}));
    // Caught by hand because the text is checked too, and EXPECT_THROW looks only at the type.
    try {
        graph->GetNamedPoint("Barn");
        ADD_FAILURE() << "an unknown name throws";
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "Not found point Barn");
    }
}

TEST_F(WaypointPathfinderTest, AGraphNamingAMissingNeighbourIsRefused)
{
    // Two nodes have the indices 0 and 1, so the neighbour 2 points past the end. Init must refuse
    // it before it is used to look up a record.
    const auto graph = MakeGraph({{{0, 0, 0}, {1}}, {{5, 0, 0}, {2}}});
    EXPECT_THROW(graph->Init(), engine::Error);
}

TEST_F(WaypointPathfinderTest, TheAssetFileHoldsTheNodes)
{
    AddAsset("town/waypoints/Meadow.asset", R"({"type": "WaypointPathfinder", "Map": [
        {"nodeName": "Gate", "position": [0, 0, 0], "neighbors_id": [1]},
        {"inAnimation": "Sniff", "animationPlayType": 1, "playTime": 2, "position": [4, 0, 3], "neighbors_id": [0]}
    ]})");
    const auto graph = engine::Assets::Load<WaypointPathfinder>("town/waypoints/Meadow");
    ASSERT_TRUE(graph);
    // The file names no method and the first node no animation, so both checks rest on the
    // defaults. The animation type is given as a number, where 1 stands for Trigger.
    EXPECT_EQ(graph->SearchMethod, Method::ClosestWaypoint);
    ASSERT_EQ(graph->Map.size(), 2u);
    const WaypointData& second = *graph->Map[1];
    EXPECT_EQ(second.inAnimation, "Sniff");
    EXPECT_EQ(second.animationPlayType, WaypointData::AnimationType::Trigger);
    EXPECT_EQ(second.playTime, 2);
    EXPECT_TRUE(IsAnimationNode(second));
    EXPECT_FALSE(IsAnimationNode(*graph->Map[0]));
    EXPECT_EQ(Ids(graph->FindPath({0, 0, 0}, {4, 0, 3})), (std::vector<int>{0, 1}));
}

TEST_F(WaypointPathfinderTest, ARequestReportsBeforeReturningAndItsRecordIsReused)
{
    const auto graph = Line();
    WaypointPath path;
    WaypointPath second;
    std::vector<std::string> heard;
    // The callback runs inside this call, so the path is ready on return. The first search
    // reserves node 2, while the nested one ignores locks.
    graph->InsertInQueue(
        {0, 0, 0}, {20, 0, 0}, path,
        [&](bool found) {
            heard.push_back(found ? "found" : "none");
            // The search is over, so another one may start from here.
            graph->InsertInQueue(
                {20, 0, 0}, {0, 0, 0}, second, [&](bool again) { heard.push_back(again ? "back" : "-"); }, true);
        },
        false);
    EXPECT_EQ(heard, (std::vector<std::string>{"found", "back"}));
    EXPECT_EQ(Ids(path), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Ids(second), (std::vector<int>{2, 1, 0}));
    // The outer record was still in use when its callback asked for another search, so a second
    // record was needed. Both are kept for reuse.
    EXPECT_EQ(graph->cashedPath.size(), 2u);
    // A kept record must let go of its callback, which here refers to local variables of the test.
    for (const auto& record : graph->cashedPath)
        EXPECT_FALSE(record->OnCompleteCalculatePath);

    // A request without a callback is allowed. It takes one of the two kept records, so their
    // number stays the same.
    graph->InsertInQueue({0, 0, 0}, {10, 0, 0}, path, nullptr, false);
    EXPECT_EQ(Ids(path), (std::vector<int>{0, 1}));
    EXPECT_EQ(heard.size(), 2u) << "a recycled record calls no old callback";
    EXPECT_EQ(graph->cashedPath.size(), 2u);
}

TEST_F(WaypointPathfinderTest, TheDeferredRoutineWorksOffQueuedRequests)
{
    const auto graph = Line();
    graph->Init();
    // The queued records hold plain pointers to these paths, so the array must outlive the
    // routine.
    WaypointPath paths[2];
    std::vector<bool> heard;
    for (WaypointPath& path : paths)
        graph->queue.push_back(std::make_shared<QueuePath>(
            Vec3(0, 0, 0), Vec3(20, 0, 0), &path, [&](bool found) { heard.push_back(found); }, true));
    // The requests were put in the queue by hand, so nothing has worked on them yet. Starting the
    // routine runs it up to its first pause, which answers one request at once and leaves the
    // other to the following frames.
    InvokeHelper::Instance()->StartRoutine(graph->PathfinderUpdate());
    EXPECT_TRUE(graph->update);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    RunFrames(3);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_FALSE(graph->update);
    EXPECT_EQ(Ids(paths[1]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(graph->cashedPath.size(), 2u);
    EXPECT_EQ(graph->frames, 1);
}

/// The length of the shortest way by plain relaxation, for comparison.
float ShortestLength(const WaypointPathfinder& graph, int from, int to)
{
    // Infinity stands for a node not reached yet. Adding a length to it gives infinity again,
    // which is never smaller, so nodes out of reach keep it to the end.
    std::vector<float> best(graph.Map.size(), INFINITY);
    best[from] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < graph.Map.size(); ++i)
            for (const int k : graph.Map[i]->neighbors_id) {
                const float through = best[i] + glm::distance(graph.Map[i]->position, graph.Map[k]->position);
                // An improvement has to exceed a small margin, so that rounding cannot keep the
                // loop going. The comparison in the test allows a larger error than this.
                if (through < best[k] - 1e-4f) {
                    best[k] = through;
                    changed = true;
                }
            }
    }
    return best[to];
}

TEST_F(WaypointPathfinderTest, FindsTheShortestWaysOverATownSizedGraph)
{
    // A jittered 25 x 25 grid with a fifth of its links missing and some of them one-way.
    std::mt19937 random(7);
    // The seed fixes the raw numbers, but the standard leaves the distributions' method to the
    // library, so the graph may differ from one platform to another.
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    std::uniform_int_distribution<int> dice(0, 9);
    constexpr int Side = 25;
    std::vector<NodeLayout> nodes;
    // Nodes are stored row by row, so x = 3 in row 2 has the index 2 * 25 + 3 = 53. With 4 between
    // them and at most 0.4 of jitter each way, two nodes stay at least about 3.2 apart, and a
    // node's own position leads back to that node.
    for (int z = 0; z < Side; ++z)
        for (int x = 0; x < Side; ++x)
            nodes.push_back({{x * 4 + jitter(random), 0, z * 4 + jitter(random)}, {}});
    const auto link = [&](int a, int b) {
        // Rolls 0 and 1 leave the link out, 2 to 8 store it both ways, and 9 stores it only from a
        // to b.
        const int roll = dice(random);
        if (roll >= 2)
            nodes[a].neighbours.push_back(b);
        if (roll >= 2 && roll != 9)
            nodes[b].neighbours.push_back(a);
    };
    for (int z = 0; z < Side; ++z)
        for (int x = 0; x < Side; ++x) {
            // Each node links only to the next one in its row and in its column, so no pair is
            // rolled for twice. The checks keep the last column from linking into the next row.
            if (x + 1 < Side)
                link(z * Side + x, z * Side + x + 1);
            if (z + 1 < Side)
                link(z * Side + x, (z + 1) * Side + x);
        }
    const auto graph = MakeGraph(nodes);
    std::uniform_int_distribution<int> pick(0, Side * Side - 1);
    int compared = 0;
    for (int trip = 0; trip < 40; ++trip) {
        const int from = pick(random);
        const int to = pick(random);
        WaypointPath path;
        const float expected = ShortestLength(*graph, from, to);
        // Locks are ignored, so the 40 trips can share one graph without the end of one trip
        // blocking a later one.
        const bool found = graph->TryFindPath(graph->Map[from]->position, graph->Map[to]->position, path, true);
        ASSERT_EQ(found, std::isfinite(expected)) << from << " to " << to;
        // With no way, or with both ends on one node, there are no steps to measure.
        if (!found || from == to)
            continue;
        const std::vector<int> ids = Ids(path);
        ASSERT_EQ(ids.front(), from);
        ASSERT_EQ(ids.back(), to);
        float length = 0;
        for (size_t i = 1; i < path.size(); ++i) {
            // The links of the node being left are searched, so a one-way link walked backwards
            // fails here even if the length happens to be right.
            const auto& links = graph->Map[ids[i - 1]]->neighbors_id;
            ASSERT_NE(std::find(links.begin(), links.end(), ids[i]), links.end()) << "the path follows the links";
            length += glm::distance(path[i - 1]->Position(), path[i]->Position());
        }
        // Lengths are compared and not the nodes, since two different ways may be equally short.
        EXPECT_NEAR(length, expected, 1e-3f) << from << " to " << to;
        ++compared;
    }
    // Trips without a way are skipped, so this makes sure that enough lengths were really
    // compared.
    EXPECT_GT(compared, 20);
}

} // namespace
