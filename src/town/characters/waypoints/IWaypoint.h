#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <memory>
#include <vector>

/// What a point of a walk is: a free point, or a node of a waypoint graph.
ENGINE_ENUM(WaypointType, Point = 0, Node = 1);

/// Anything that can stand in a path.
class IWaypoint {
public:
    virtual ~IWaypoint() = default;

    virtual WaypointType Type() const = 0;
    virtual engine::Vec3 Position() const = 0;
    virtual void SetPosition(engine::Vec3 position) = 0;
};

/// A free point of a path, such as the ones that rounding a corner puts in.
class Waypoint final : public IWaypoint {
public:
    Waypoint() = default;
    explicit Waypoint(engine::Vec3 position) : position(position) {}

    WaypointType Type() const override { return WaypointType::Point; }
    engine::Vec3 Position() const override { return position; }
    void SetPosition(engine::Vec3 value) override { position = value; }

private:
    engine::Vec3 position{0};
};

/// The points of a walk, in walking order. Graph nodes in it are shared with the graph.
using WaypointPath = std::vector<std::shared_ptr<IWaypoint>>;
