/*
 * Lets the chip fall as usual, then starts DoCollect once when it rests on a collector.
 */
#include "match3/board/chips/CollectibleChip.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"

namespace Match3Engine {

ENGINE_TYPE(CollectibleChip, Chip);

void CollectibleChip::Update()
{
    Chip::Update();
    // IsAtHolder guarantees a holder before the cell is used. The exchange stands last, so the
    // flag is set only when collecting really starts.
    if (!LockGravity() && IsAtHolder() && !swappingAnim && GetSlot()->GetCollector() &&
        !std::exchange(_collecting, true))
        DoCollect();
}

} // namespace Match3Engine
