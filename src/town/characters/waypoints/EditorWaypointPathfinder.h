#pragma once

#include "core/Basics.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

#include <vector>

class WaypointNode;

/// Bakes the waypoint nodes placed below it into a graph asset.
class EditorWaypointPathfinder : public Component {
public:
    static void Describe(TypeBuilder<EditorWaypointPathfinder>& type);

    /// Checks the nodes and, when they make a sound graph, replaces the asset's nodes with them. Throws when two
    /// nodes share a name.
    void FillData();

    Asset<WaypointPathfinder> pathfinder;
    WaypointPathfinder::WaypointMethod searchMethod = WaypointPathfinder::WaypointMethod::ClosestWaypoint;
    std::vector<Ref<WaypointNode>> Map;

private:
    bool CheckGraph() const;
};
