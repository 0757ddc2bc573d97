#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"

/// The camera over the town.
class CameraController : public MonoSingleton<CameraController> {
public:
    void MoveCameraToPosition(engine::Vec2 /*worldPosition*/, float /*lerpValue*/) { Pending(); }

    /// How quickly it follows a target that it is sent to.
    float defaultLerpValue = 0.1f;
    /// How far the player may zoom out.
    float maxOrthographicSize = 0;
};
