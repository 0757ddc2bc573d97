#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// Receives a pointer's bare events.
class IDeviceInputAdapter {
public:
    virtual ~IDeviceInputAdapter() = default;

    virtual void OnPointerDown(Vec3 position) = 0;
    virtual void OnPointerUp(Vec3 position) = 0;
    virtual void OnPointerMove(Vec3 position) = 0;
};

} // namespace Match3Engine
