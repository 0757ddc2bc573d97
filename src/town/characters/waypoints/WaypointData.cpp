/*
 * Describes a graph node's stored fields and tests path points for an arrival animation.
 */
#include "town/characters/waypoints/WaypointData.h"

#include "engine/reflect/Describe.h"

void WaypointData::Describe(engine::TypeBuilder<WaypointData>& type)
{
    // The neighbour pointers are left out, being rebuilt from neighbors_id.
    ENGINE_FIELDS(type, locked, nodeName, inAnimation, animationPlayType, playTime, position, ID, F, H, G, neighbors_id,
                  isActive);
}

bool IsAnimationNode(const IWaypoint& point)
{
    if (point.Type() != WaypointType::Node)
        return false;
    const auto* node = dynamic_cast<const WaypointData*>(&point);
    return node && node->HasAnimation();
}
