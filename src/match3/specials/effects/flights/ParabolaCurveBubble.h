#pragma once

#include "match3/specials/effects/flights/ParabolaCurve.h"

namespace Match3Engine {

class BubbleAbility;
class Slot;

/// Throws a bubble onto the chip of a cell.
class ParabolaCurveBubble : public ParabolaCurve {
public:
    ParabolaCurveBubble() { logsWaiting = logsApproach = false; }

    /// The thrower then sets `start` and locks the target cell, which the arrival unlocks.
    void SetData(Ref<Slot> from, Ref<Slot> target, Ref<BubbleAbility> item, float flyDuration);
    void destroyChip() override;

    Ref<Slot> slotFrom, slotTarget;
    Ref<BubbleAbility> bubbleAbility;
};

} // namespace Match3Engine
