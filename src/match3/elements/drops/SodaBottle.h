#pragma once

#include "match3/elements/ChipElement.h"

namespace Match3Engine {

/// A bottle that any hit bursts, spilling soda water over the cells around it.
class SodaBottle : public ChipElement {
public:
    static void Describe(TypeBuilder<SodaBottle>& type);

    Routine DestroyChipFunction();
    Routine SplashSodaWater();

    void OnCreate() override;
    void OnStart() override { QueueIdleClip(); }

    bool isDestroying = false;
};

} // namespace Match3Engine
