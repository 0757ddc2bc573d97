#pragma once

#include "engine/assets/Assets.h"
#include "engine/routines/Routine.h"
#include "town/characters/waypoints/NodeSearch.h"
#include "town/characters/waypoints/QueuePath.h"
#include "town/characters/waypoints/WaypointData.h"
#include "town/characters/waypoints/WaypointListNode.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// One waypoint graph of the town and the shortest-path search over it. Every walker of the graph shares its nodes,
/// so the node reservations are shared too, and searches on one graph run one at a time.
class WaypointPathfinder : public engine::Resource {
public:
    /// Where a path ends: at the node nearest to the goal, or at the goal itself.
    ENGINE_NESTED_ENUM(WaypointMethod, ExactPosition = 0, ClosestWaypoint = 1);

    static void Describe(engine::TypeBuilder<WaypointPathfinder>& type);

    /// Links the nodes to their neighbours, numbers them and indexes their names.
    void Init();
    /// The position of the node of that name. Throws for an unknown name.
    engine::Vec3 GetNamedPoint(const std::string& name);
    /// Searches at once into `path` and tells `callback` the outcome before returning.
    void InsertInQueue(engine::Vec3 startPos, engine::Vec3 endPos, WaypointPath& path, QueuePath::Completion callback,
                       bool ignoreLockedPoint);
    /// Fills `returnPath` with the nodes from the one nearest to `startPos` to the one nearest to `endPos`.
    bool TryFindPath(engine::Vec3 startPos, engine::Vec3 endPos, WaypointPath& returnPath, bool ignoreLock);
    /// The path, honouring reservations; empty when there is none.
    WaypointPath FindPath(engine::Vec3 startPos, engine::Vec3 endPos);
    /// Frees the node nearest to `pos`.
    void UnlockPoint(engine::Vec3 pos);
    /// A fresh record of the node nearest to `pos`; among equally near ones the first. None for an empty graph.
    std::optional<WaypointListNode> FindClosestNode(engine::Vec3 pos) const;
    void SetStartAndEndNode(engine::Vec3 start, engine::Vec3 end);

    /// Would work off `queue` within a frame's time budget, a search a frame.
    engine::Routine PathfinderUpdate();

    // The open heap, ordered by `Fv`, and the open and closed sets.
    void BHInsertNode(NodeSearch entry);
    /// Lowers the key of the entry of node `id` and lets it rise.
    void BHSortNode(int id, float F);
    /// Takes the entry with the lowest key; -1 when the heap is empty.
    int BHGetLowest();
    void NeighbourCheck();
    bool OnOpenList(int id) const { return openList[id] != nullptr; }
    bool OnClosedList(int id) const { return closedList[id] != nullptr; }
    WaypointListNode* GetNodeFromOpenList(int id) const { return openList[id]; }
    static float GetHeuristics(engine::Vec3 p1, engine::Vec3 p2);
    static float GetMovementCost(engine::Vec3 p1, engine::Vec3 p2);
    void ChangeFValue(int id, int F);

    std::vector<std::shared_ptr<WaypointData>> Map;
    WaypointMethod SearchMethod = WaypointMethod::ClosestWaypoint;
    std::unordered_map<std::string, std::shared_ptr<WaypointData>> NamedNodes;
    std::deque<std::shared_ptr<QueuePath>> queue;
    std::vector<std::shared_ptr<QueuePath>> cashedPath;
    /// The frame-rate meter of `PathfinderUpdate`.
    float updateinterval = 1;
    int frames = 0;
    float timeleft = 1;
    int FPS = 60;
    bool update = false;
    bool init = false;
    /// One slot per node; null when the node is not in that set.
    std::vector<WaypointListNode*> openList;
    std::vector<WaypointListNode*> closedList;
    std::optional<WaypointListNode> startNode;
    std::optional<WaypointListNode> endNode;
    WaypointListNode* currentNode = nullptr;
    std::vector<NodeSearch> sortedOpenList;

private:
    void ResetSearch();
    void BuildPath(WaypointPath& path) const;
    void TrimEnds(WaypointPath& path, engine::Vec3 startPos, engine::Vec3 endPos) const;
    void SiftUp(size_t slot);
    void SiftDown(size_t slot);
    void Place(size_t slot, NodeSearch entry);

    /// The search records, one per node, which the open and closed sets point into.
    std::vector<WaypointListNode> records;
};
