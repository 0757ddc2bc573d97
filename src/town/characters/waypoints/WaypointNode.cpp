/*
 * Registers the node's fields for reflection and exposes its world position as "position" through
 * the getter and setter, not a stored field.
 */
#include "town/characters/waypoints/WaypointNode.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(WaypointNode, Component);

void WaypointNode::Describe(TypeBuilder<WaypointNode>& type)
{
    ENGINE_FIELDS(type, locked, nodeName, inAnimation, animationPlayType, playTime);
    type.Alias("position", &WaypointNode::Position, &WaypointNode::SetPosition);
    ENGINE_FIELDS(type, ID, F, H, G, neighbors, isActive);
}
