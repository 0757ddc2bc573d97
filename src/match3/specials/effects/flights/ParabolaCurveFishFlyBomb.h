#pragma once

#include "match3/specials/effects/flights/ParabolaCurve.h"

namespace Match3Engine {

class Chip;
class Slot;

/// Throws a chip at a cell: the chip there takes its colour, and an empty cell takes the chip itself.
class ParabolaCurveFishFlyBomb : public ParabolaCurve {
public:
    /// The thrower then sets `start` and locks the target cell, which the arrival unlocks.
    void SetData(Ref<Slot> from, Ref<Slot> target, Ref<Chip> item, float flyDuration);
    void destroyChip() override;

    Ref<Slot> slotFrom, slotTarget;
    Ref<Chip> chip;

protected:
    bool logsRecolouring = true;
};

/// The throw of a colour bottle.
class ParabolaCurveColorBottle : public ParabolaCurveFishFlyBomb {};

/// The throw of a flowerbed.
class ParabolaCurveFlowerbed : public ParabolaCurveFishFlyBomb {
public:
    ParabolaCurveFlowerbed() { logsApproach = logsRecolouring = false; }
};

} // namespace Match3Engine
