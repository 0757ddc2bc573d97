#pragma once

#include "core/Basics.h"

namespace Match3Engine {

/// A container whose liquid moves toward a target level over time.
class ILiquidBottle {
public:
    virtual ~ILiquidBottle() = default;

    /// What is promised to liquid still on its way.
    virtual float ReservedCapacity() const = 0;
    /// The level that shows, and the one that it moves toward.
    virtual float FillingProgress() const = 0;
    virtual float FillingProgressLimit() const = 0;
    virtual float Capacity() const = 0;
    virtual void SetCapacity(float value) = 0;
    /// In units a second.
    virtual float ProccesSpeed() const = 0;
    virtual void SetProccesSpeed(float value) = 0;
    virtual void ReserveCapacity(float amount) = 0;
    /// Moves the target level; a negative amount drains.
    virtual void FillIn(float amount) = 0;

    bool Filled() const { return FillingProgress() >= Capacity(); }
    bool Emptied() const { return FillingProgress() <= 0; }
    bool FullReserve() const { return ReservedCapacity() >= Capacity(); }
    bool EmptyReserve() const { return ReservedCapacity() <= 0; }
};

} // namespace Match3Engine
