#pragma once

#include "engine/reflect/TypeInfo.h"
#include "town/characters/waypoints/IWaypoint.h"

#include <string>
#include <vector>

/// A node of a waypoint graph as the graph asset stores it.
class WaypointData final : public IWaypoint {
public:
    /// How a walker that arrives plays the node's animation.
    ENGINE_NESTED_ENUM(AnimationType, Bool = 0, Trigger = 1);

    static void Describe(engine::TypeBuilder<WaypointData>& type);

    WaypointType Type() const override { return WaypointType::Node; }
    engine::Vec3 Position() const override { return position; }
    void SetPosition(engine::Vec3 value) override { position = value; }
    /// Whether a walker that arrives here plays an animation before it goes on.
    bool HasAnimation() const { return !inAnimation.empty(); }

    /// Reserved by a walker that is heading here. Run-time state only.
    bool locked = false;
    /// Empty, or the name by which walkers are sent here.
    std::string nodeName;
    /// Empty, or the animator parameter that an arriving walker plays.
    std::string inAnimation;
    AnimationType animationPlayType = AnimationType::Bool;
    /// How long a `Bool` animation is held, in seconds.
    int playTime = 0;
    engine::Vec3 position{0};
    /// Its index in the graph; set again when the graph is initialised.
    int ID = 0;
    float F = 0;
    float H = 0;
    float G = 0;
    /// Indices of the nodes that can be reached from here. Edges go one way, as stored.
    std::vector<int> neighbors_id;
    /// Built from `neighbors_id` when the graph is initialised; the graph owns them.
    std::vector<WaypointData*> neighbors;
    bool isActive = false;
};

/// True for a graph node with an animation to play on arrival.
bool IsAnimationNode(const IWaypoint& point);
