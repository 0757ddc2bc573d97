/*
 * Turns the waypoint nodes under its owner into the records of a graph asset. Scene nodes link to
 * each other by reference and the records by index, so nodes are numbered before links are checked
 * and copied. The asset is changed only after the check passes; until then it keeps its old nodes.
 */
#include "town/characters/waypoints/EditorWaypointPathfinder.h"

#include "engine/reflect/Describe.h"
#include "town/characters/waypoints/WaypointNode.h"

#include <algorithm>
#include <set>

ENGINE_TYPE(EditorWaypointPathfinder, Component);

void EditorWaypointPathfinder::Describe(TypeBuilder<EditorWaypointPathfinder>& type)
{
    ENGINE_FIELDS(type, pathfinder, searchMethod, Map);
}

void EditorWaypointPathfinder::FillData()
{
    Map = Owner()->GetComponentsInChildren<WaypointNode>();
    for (size_t i = 0; i < Map.size(); ++i) {
        // The ID is the position in Map, and records are appended in the same order, so node 2
        // becomes entry 2 of the asset.
        Map[i]->ID = static_cast<int>(i);
        // Empty links go first, because the check and the copy both dereference every neighbour.
        std::erase_if(Map[i]->neighbors, [](const Ref<WaypointNode>& neighbour) { return !neighbour; });
    }
    if (!CheckGraph())
        return;
    if (!pathfinder) {
        engine::Log("pathfinder is null");
        return;
    }
    pathfinder->SearchMethod = searchMethod;
    pathfinder->Map.clear();
    for (const Ref<WaypointNode>& node : Map) {
        auto data = std::make_shared<WaypointData>();
        data->ID = node->ID;
        data->nodeName = node->nodeName;
        data->inAnimation = node->inAnimation;
        // Converted by number, so both enums must keep the same values for the same kinds.
        data->animationPlayType = static_cast<WaypointData::AnimationType>(node->animationPlayType);
        data->playTime = node->playTime;
        data->position = node->Position();
        for (const Ref<WaypointNode>& neighbour : node->neighbors)
            data->neighbors_id.push_back(neighbour->ID);
        pathfinder->Map.push_back(std::move(data));
    }
    // The links and names of the old nodes are gone; the next use builds them again.
    pathfinder->init = false;
}

bool EditorWaypointPathfinder::CheckGraph() const
{
    // A flag instead of an early return, so one run logs each unsound node. A repeated name throws
    // and ends the check at once.
    bool sound = true;
    std::set<std::string> names;
    for (const Ref<WaypointNode>& node : Map) {
        if (node->neighbors.empty()) {
            engine::LogError("{} wp.neighbors.Count = 0 ({})", node->ID, node->Owner()->Path());
            sound = false;
        }
        for (const Ref<WaypointNode>& neighbour : node->neighbors) {
            // A neighbour outside this graph would have no index in it.
            if (std::find(Map.begin(), Map.end(), neighbour) == Map.end()) {
                engine::LogError("{} has a neighbour outside its graph: {} ({})", node->ID, neighbour->Name(),
                                 node->Owner()->Path());
                sound = false;
            }
        }
        // Unnamed nodes are left out, so many may be nameless.
        if (!node->nodeName.empty() && !names.insert(node->nodeName).second)
            throw engine::Error("waypoint name \"{}\" is given twice, the second time to node {} ({})", node->nodeName,
                                node->ID, node->Owner()->Path());
    }
    return sound;
}
