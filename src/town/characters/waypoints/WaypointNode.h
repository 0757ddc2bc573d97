#pragma once

#include "core/Basics.h"
#include "town/characters/waypoints/IWaypoint.h"

#include <string>
#include <vector>

/// A node of a waypoint graph as the designers place it in a scene; baking turns these into a graph asset.
class WaypointNode : public Component, public IWaypoint {
public:
    ENGINE_NESTED_ENUM(AnimationType, Bool = 0, Trigger = 1);

    static void Describe(TypeBuilder<WaypointNode>& type);

    WaypointType Type() const override { return WaypointType::Node; }
    /// Where its object stands.
    Vec3 Position() const override { return WorldPosition(); }
    void SetPosition(Vec3 value) override { SetWorldPosition(value); }

    bool locked = false;
    std::string nodeName;
    std::string inAnimation;
    AnimationType animationPlayType = AnimationType::Trigger;
    int playTime = 1;
    int ID = 0;
    float F = 0;
    float H = 0;
    float G = 0;
    /// The nodes that walkers can go to from here.
    std::vector<Ref<WaypointNode>> neighbors;
    bool isActive = false;
};
