/*
 * Answers whether a chip, a cell or a single ability is free to swap, by reading state and
 * changing nothing.
 */
#include "match3/board/chips/SwapExtension.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {

bool SwapExtension::SwapUnlocked(const Chip& chip)
{
    // A chip in a cell that a flying bomb aims at must stay, whatever its own state.
    if (const Ref<Slot> slot = chip.GetSlot(); slot && slot->IsFocusedByUFO())
        return false;
    return !chip.swapping && !chip.move && !chip.destroing && !chip.pathing && !chip.LockSwap() && !chip.swappingAnim &&
           !chip.matching;
}

bool SwapExtension::SwapUnlocked(Slot& slot)
{
    // The cell's own locks are not enough: the session can hold it too.
    return !slot.locked && !slot.LockSwap() && !slot.waitChip && !SessionAssistant::IsSlotLocked(&slot, false);
}
bool SwapExtension::SwapUnlocked(const IAbility& ability)
{
    return !ability.LockSwap();
}

} // namespace Match3Engine
