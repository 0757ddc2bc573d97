#pragma once

#include "town/characters/waypoints/IWaypoint.h"

#include <string>
#include <vector>

class WaypointData;

/// What one path search knows of a node: how it was reached and what it is likely to cost.
class WaypointListNode final : public IWaypoint {
public:
    WaypointListNode() = default;
    WaypointListNode(engine::Vec3 position, int id, const WaypointListNode* parent,
                     const std::vector<WaypointData*>* neighbors, float F, float G, float H)
    {
        Set(position, id, parent, neighbors, F, G, H);
    }

    void Set(engine::Vec3 newPosition, int id, const WaypointListNode* newParent,
             const std::vector<WaypointData*>* newNeighbors, float newF, float newG, float newH)
    {
        position = newPosition;
        ID = id;
        parent = newParent;
        neighbors = newNeighbors;
        F = newF;
        G = newG;
        H = newH;
        sortedIndex = -1;
    }

    WaypointType Type() const override { return WaypointType::Point; }
    engine::Vec3 Position() const override { return position; }
    void SetPosition(engine::Vec3 value) override { position = value; }

    engine::Vec3 position{0};
    std::string nodeName;
    /// The node's index in the graph.
    int ID = 0;
    /// The record it was reached from; none at the start.
    const WaypointListNode* parent = nullptr;
    /// Total estimate, heuristic to the end, cost from the start.
    float F = 0;
    float H = 0;
    float G = 0;
    /// The node's neighbour list, owned by the graph.
    const std::vector<WaypointData*>* neighbors = nullptr;
    bool active = false;
    /// Where its entry sits in the open heap; -1 before it has one.
    int sortedIndex = -1;
};
