/*
 * Looks up waypoint graphs by zone, rebakes them on request, and on start tries out the quest
 * graph. That trial initialises the graph, finds a path between two fixed points, then hands it to
 * the walker on the same object, if there is one, and logs its points.
 */
#include "town/characters/waypoints/PathfinderManager.h"

#include "engine/reflect/Describe.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/EditorWaypointPathfinder.h"
#include "town/characters/waypoints/WaypointPathfinder.h"

ENGINE_TYPE(PathfinderManager, Component);

namespace {

constexpr Vec3 CheckStart{5, 0, 80};
constexpr Vec3 CheckEnd{80, 0, 20};
constexpr float CheckSpeed = 2;

} // namespace

void PathfinderManager::Describe(TypeBuilder<PathfinderManager>& type)
{
    ENGINE_FIELDS(type, waypointPathfinders, editorWaypointPathfinders);
}

Asset<WaypointPathfinder> PathfinderManager::ZonePathfinder(WaypointsZone zone) const
{
    const size_t index = static_cast<size_t>(zone);
    // The zone's number is the list index: PolarBears, 9, needs at least ten entries. A negative
    // value turns into a huge index and is refused too.
    if (index >= waypointPathfinders.size() || !waypointPathfinders[index])
        throw engine::Error("{} has no waypoint graph for zone {}", Name(), static_cast<int>(zone));
    return waypointPathfinders[index];
}

void PathfinderManager::FillAllData()
{
    for (const Ref<EditorWaypointPathfinder>& baker : editorWaypointPathfinders)
        if (baker) {
            try {
                baker->FillData();
            } catch (const std::exception&) {
                // A graph that cannot be baked keeps what it had; the others go on.
            }
        }
}

void PathfinderManager::OnStart()
{
    // Set before the lookup below, which throws when the quest graph is absent.
    instance = this;
    engine::Log("待注释的代码,此处原为Awake，需改回原处");
    const Asset<WaypointPathfinder> graph = ZonePathfinder(WaypointsZone::Quests);
    graph->Init();
    const WaypointPath path = graph->FindPath(CheckStart, CheckEnd);
    const Ref<MovementController> walker = GetComponent<MovementController>();
    if (!walker)
        return;
    walker->MoveToTarget(CheckEnd, CheckSpeed, -1, false);
    // Assigned after the move call, so the walker holds the path found above.
    walker->Path = path;
    for (const std::shared_ptr<IWaypoint>& point : path) {
        const Vec3 position = point->Position();
        engine::Log("pos({}, {}, {})", position.x, position.y, position.z);
    }
}
