#pragma once

#include "core/Basics.h"

class WaypointNode;

/// Puts a new waypoint node wherever the pointer presses on something in the scene, as a child of its object.
class WaypointCreator : public Component {
public:
    static void Describe(TypeBuilder<WaypointCreator>& type);

    void OnStart() override;
    void Update() override;

private:
    Ref<WaypointNode> waypointTemplate;
};
