#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class Slot;
class SlotForChip;

/// Tells the refill whether its cell is waiting for a chip.
class SlotGravity : public Component {
public:
    static bool isSlotNeedGravity(Ref<Slot> slot);
    bool GravityReactionNeededForMyself() const;
    /// Elements call it after changing a cell's gravity; the refill notices that by itself.
    static void Reshading() {}

    void OnCreate() override;
    void OnDestroy() override;

    Ref<Slot> slot;
    Ref<SlotForChip> slotForChip;
};

} // namespace Match3Engine
