#pragma once

#include "core/Basics.h"

#include <vector>

class EditorWaypointPathfinder;
class WaypointPathfinder;

/// Holds the town's waypoint graphs, one per zone, and bakes them from their node scenes. When it starts it walks its
/// own walker along a path of the quest zone, as a check of the graph.
class PathfinderManager : public Component {
public:
    ENGINE_NESTED_ENUM(WaypointsZone, Quests = 0, Tigers = 1, Lions = 2, Panthers = 3, Outside = 4, Zebras = 5,
                       Giraffes = 6, Rhinos = 7, Birds = 8, PolarBears = 9, Seals = 10);

    static void Describe(TypeBuilder<PathfinderManager>& type);
    /// The last one that started.
    static Ref<PathfinderManager> Instance() { return instance; }

    /// The graph of a zone. Throws when there is none.
    Asset<WaypointPathfinder> ZonePathfinder(WaypointsZone zone) const;
    /// Bakes every graph, going on past any that fails.
    void FillAllData();

    void OnStart() override;

    std::vector<Asset<WaypointPathfinder>> waypointPathfinders;
    std::vector<Ref<EditorWaypointPathfinder>> editorWaypointPathfinders;

private:
    static inline Ref<PathfinderManager> instance;
};
