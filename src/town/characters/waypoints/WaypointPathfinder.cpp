/*
 * Finds shortest walks over a graph of waypoint nodes with A* and keeps goal nodes reserved for
 * the walkers that head for them. Init turns neighbour ids into pointers and sizes the per-node
 * arrays. TryFindPath picks the nodes nearest to both ends, takes the cheapest open record from a
 * binary heap until the goal comes out, then follows the parent links back. The sets, the heap and
 * the records are members that each search reuses, so one search must end before the next begins.
 */
#include "town/characters/waypoints/WaypointPathfinder.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using engine::Vec3;

ENGINE_TYPE(WaypointPathfinder, engine::Resource);

void WaypointPathfinder::Describe(engine::TypeBuilder<WaypointPathfinder>& type)
{
    ENGINE_FIELDS(type, Map, SearchMethod);
}

void WaypointPathfinder::Init()
{
    NamedNodes.clear();
    const int count = static_cast<int>(Map.size());
    for (int i = 0; i < count; ++i) {
        WaypointData* node = Map[i].get();
        if (!node)
            throw engine::Error("waypoint graph {}: node {} is missing", Name(), i);
        // Cleared first, so that a second Init, or one after a throw, does not link a neighbour
        // twice.
        node->neighbors.clear();
        for (const int k : node->neighbors_id) {
            if (k < 0 || k >= count || !Map[k])
                throw engine::Error("waypoint graph {}: node {} names neighbour {}, which does not exist", Name(), i,
                                    k);
            node->neighbors.push_back(Map[k].get());
        }
        // The ID is the index in Map, openList, closedList and records alike, whatever ID the node
        // held before.
        node->ID = i;
        // The first node of a name keeps it.
        if (!node->nodeName.empty() && !NamedNodes.emplace(node->nodeName, Map[i]).second)
            std::printf("WaypointNode with name \"%s\" already exists.\n", node->nodeName.c_str());
    }
    openList.assign(count, nullptr);
    closedList.assign(count, nullptr);
    // Sized here and not during a search, as the open and closed sets and the parent links hold
    // addresses of records.
    records.assign(count, {});
    init = true;
}

Vec3 WaypointPathfinder::GetNamedPoint(const std::string& name)
{
    if (!init)
        Init();
    const auto found = NamedNodes.find(name);
    if (found == NamedNodes.end())
        throw engine::Error("Not found point {}", name);
    return found->second->position;
}

void WaypointPathfinder::InsertInQueue(Vec3 startPos, Vec3 endPos, WaypointPath& path, QueuePath::Completion callback,
                                       bool ignoreLockedPoint)
{
    if (!init)
        Init();
    std::shared_ptr<QueuePath> request;
    if (cashedPath.empty()) {
        request = std::make_shared<QueuePath>();
    } else {
        request = std::move(cashedPath.back());
        cashedPath.pop_back();
    }
    request->Set(startPos, endPos, &path, std::move(callback), ignoreLockedPoint);
    const bool found = TryFindPath(startPos, endPos, path, ignoreLockedPoint);
    // The search is done with the shared state, so the callback may start another one.
    request->CompleteCalcuatePath(found);
    // Pooled only after the callback, so that a search started inside it takes a different
    // request.
    cashedPath.push_back(std::move(request));
}

WaypointPath WaypointPathfinder::FindPath(Vec3 startPos, Vec3 endPos)
{
    if (!init)
        Init();
    WaypointPath path;
    TryFindPath(startPos, endPos, path, false);
    return path;
}

bool WaypointPathfinder::TryFindPath(Vec3 startPos, Vec3 endPos, WaypointPath& returnPath, bool ignoreLock)
{
    if (!init)
        Init();
    returnPath.clear();
    SetStartAndEndNode(startPos, endPos);
    if (!startNode || !endNode)
        return false;
    // A walker that sets out frees the node it stands on.
    Map[startNode->ID]->locked = false;
    // The start was freed just above, so a walker whose goal is the node it stands on is not
    // refused by its own reservation.
    if (!ignoreLock && Map[endNode->ID]->locked)
        return false;

    ResetSearch();
    const int startId = startNode->ID;
    records[startId] = *startNode;
    openList[startId] = &records[startId];
    BHInsertNode(NodeSearch(startId, startNode->F));

    bool reached = false;
    while (!sortedOpenList.empty()) {
        const int lowest = BHGetLowest();
        WaypointListNode* record = openList[lowest];
        closedList[record->ID] = record;
        openList[lowest] = nullptr;
        currentNode = record;
        // Tested when the record leaves the heap, not when the node is first seen, since a cheaper
        // way to it may still turn up while it is open.
        if (record->ID == endNode->ID) {
            reached = true;
            break;
        }
        NeighbourCheck();
    }
    if (!reached)
        return false;

    BuildPath(returnPath);
    TrimEnds(returnPath, startPos, endPos);
    // Reserved only on success. UnlockPoint, or a later search that starts from this node, frees
    // it again.
    if (!ignoreLock)
        Map[endNode->ID]->locked = true;
    return true;
}

void WaypointPathfinder::ResetSearch()
{
    // The records keep their old values, but none is reached before it is written anew, because
    // both sets and the heap are emptied.
    std::fill(openList.begin(), openList.end(), nullptr);
    std::fill(closedList.begin(), closedList.end(), nullptr);
    sortedOpenList.clear();
    currentNode = nullptr;
}

void WaypointPathfinder::BuildPath(WaypointPath& path) const
{
    for (const WaypointListNode* record = currentNode; record; record = record->parent)
        path.push_back(Map[record->ID]);
    std::reverse(path.begin(), path.end());
}

// The goal goes in before the front is trimmed, so even a single-node path can lose its node: with
// the node at 0, the start at 2 and the goal at 5 on a line, 3 < 5 and only the goal is left.
void WaypointPathfinder::TrimEnds(WaypointPath& path, Vec3 startPos, Vec3 endPos) const
{
    if (SearchMethod == WaypointMethod::ExactPosition) {
        // The walk ends at the goal itself; the end node is skipped when the goal lies nearer to the node before it.
        path.push_back(std::make_shared<Waypoint>(endPos));
        // With the last two nodes at 0 and 10 on a line and the goal at 6, 6 < 10 and the node at
        // 10 is dropped; with the goal at 12 it stays.
        const size_t n = path.size();
        if (n >= 3 && glm::distance(path[n - 1]->Position(), path[n - 3]->Position()) <
                          glm::distance(path[n - 3]->Position(), path[n - 2]->Position()))
            path.erase(path.end() - 2);
    }
    // The walker does not step back to a node behind it.
    if (path.size() > 1 &&
        glm::distance(startPos, path[1]->Position()) < glm::distance(path[0]->Position(), path[1]->Position()))
        path.erase(path.begin());
}

void WaypointPathfinder::UnlockPoint(Vec3 pos)
{
    if (const std::optional<WaypointListNode> nearest = FindClosestNode(pos))
        Map[nearest->ID]->locked = false;
}

std::optional<WaypointListNode> WaypointPathfinder::FindClosestNode(Vec3 pos) const
{
    const WaypointData* best = nullptr;
    int bestIndex = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < Map.size(); ++i) {
        const Vec3 difference = Map[i]->position - pos;
        // Squared distances order the nodes as distances would, without a root: an offset of (3,
        // 0, 4) counts as 25.
        const float distance = glm::dot(difference, difference);
        if (!best || distance < bestDistance) {
            best = Map[i].get();
            bestIndex = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    if (!best)
        return std::nullopt;
    // The record gets the index and not the node's own ID, so it is right even before Init has
    // numbered the nodes.
    return WaypointListNode(best->position, bestIndex, nullptr, &best->neighbors, 0, 0, 0);
}

void WaypointPathfinder::SetStartAndEndNode(Vec3 start, Vec3 end)
{
    startNode = FindClosestNode(start);
    endNode = FindClosestNode(end);
}

void WaypointPathfinder::NeighbourCheck()
{
    const WaypointListNode& current = *currentNode;
    if (!current.neighbors)
        return;
    for (const WaypointData* neighbour : *current.neighbors) {
        const int id = neighbour->ID;
        // A closed node is not reopened: each step costs its straight length and the estimate is
        // the straight line to the goal, so, rounding aside, no cheaper way to it can follow.
        if (OnClosedList(id))
            continue;
        const float G = current.G + GetMovementCost(current.position, neighbour->position);
        if (WaypointListNode* open = GetNodeFromOpenList(id)) {
            // A node open with G 12 and H 5 that is now reached for 9 gets F 14 in place of 17. H
            // depends only on the node and the goal, so it is kept.
            if (open->G > G) {
                open->parent = currentNode;
                open->G = G;
                open->F = G + open->H;
                BHSortNode(id, open->F);
            }
            continue;
        }
        const float H = GetHeuristics(endNode->position, neighbour->position);
        records[id].Set(neighbour->position, id, currentNode, &neighbour->neighbors, G + H, G, H);
        // Entered before the heap insert, as Place finds the record through openList to note its
        // slot.
        openList[id] = &records[id];
        BHInsertNode(NodeSearch(id, G + H));
    }
}

float WaypointPathfinder::GetHeuristics(Vec3 p1, Vec3 p2)
{
    return glm::distance(p1, p2);
}

float WaypointPathfinder::GetMovementCost(Vec3 p1, Vec3 p2)
{
    return glm::distance(p1, p2);
}

// Moves within the heap go through here, so that sortedIndex matches the slot and BHSortNode needs
// no scan.
void WaypointPathfinder::Place(size_t slot, NodeSearch entry)
{
    sortedOpenList[slot] = entry;
    if (WaypointListNode* record = openList[entry.id])
        record->sortedIndex = static_cast<int>(slot);
}

void WaypointPathfinder::SiftUp(size_t slot)
{
    // Equal keys do not pass their parent.
    while (slot != 0) {
        // The children of slot s sit at 2s + 1 and 2s + 2, so slots 5 and 6 both give 2.
        const size_t parent = (slot - 1) / 2;
        if (!(sortedOpenList[slot].Fv < sortedOpenList[parent].Fv))
            break;
        const NodeSearch moving = sortedOpenList[slot];
        Place(slot, sortedOpenList[parent]);
        Place(parent, moving);
        slot = parent;
    }
}

void WaypointPathfinder::SiftDown(size_t slot)
{
    const size_t count = sortedOpenList.size();
    for (;;) {
        size_t child = 2 * slot + 1;
        if (child >= count)
            break;
        if (child + 1 < count && sortedOpenList[child + 1].Fv < sortedOpenList[child].Fv)
            ++child;
        if (sortedOpenList[slot].Fv <= sortedOpenList[child].Fv)
            break;
        const NodeSearch moving = sortedOpenList[slot];
        Place(slot, sortedOpenList[child]);
        Place(child, moving);
        slot = child;
    }
}

void WaypointPathfinder::BHInsertNode(NodeSearch entry)
{
    sortedOpenList.push_back(entry);
    Place(sortedOpenList.size() - 1, entry);
    SiftUp(sortedOpenList.size() - 1);
}

// The node must be in the open set and the new key no higher than the old one, since the entry is
// moved only towards the top.
void WaypointPathfinder::BHSortNode(int id, float F)
{
    const int slot = openList[id]->sortedIndex;
    sortedOpenList[slot].Fv = F;
    SiftUp(slot);
}

int WaypointPathfinder::BHGetLowest()
{
    if (sortedOpenList.empty())
        return -1;
    const int lowest = sortedOpenList.front().id;
    // A lone entry is handled apart: after pop_back there would be no slot 0 left for Place to
    // write.
    if (sortedOpenList.size() == 1) {
        sortedOpenList.clear();
        return lowest;
    }
    const NodeSearch last = sortedOpenList.back();
    sortedOpenList.pop_back();
    Place(0, last);
    SiftDown(0);
    return lowest;
}

void WaypointPathfinder::ChangeFValue(int id, int F)
{
    for (NodeSearch& entry : sortedOpenList)
        if (entry.id == id)
            entry.F = F;
}

engine::Routine WaypointPathfinder::PathfinderUpdate()
{
    ++frames;
    timeleft -= engine::Time::Delta();
    if (timeleft <= 0) {
        FPS = frames;
        timeleft = updateinterval;
        frames = 0;
    }
    update = true;
    const long long budget = 1000 / FPS;
    long long spent = 0;
    while (!queue.empty() && spent < budget) {
        std::shared_ptr<QueuePath> request = std::move(queue.front());
        queue.pop_front();
        const auto started = std::chrono::steady_clock::now();
        WaypointPath scratch;
        WaypointPath& path = request->storePath ? *request->storePath : scratch;
        const bool found = TryFindPath(request->startPos, request->endPos, path, request->ignoreLock);
        spent +=
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        request->CompleteCalcuatePath(found);
        cashedPath.push_back(std::move(request));
        co_await engine::NextFrame();
    }
    update = false;
}
