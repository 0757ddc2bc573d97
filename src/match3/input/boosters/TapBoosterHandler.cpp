/*
 * Aims a tap on a block at the cell noted in it, which is cleared once read, or else at the
 * block's own cell.
 */
#include "match3/input/boosters/TapBoosterHandler.h"

#include "match3/blockers/Block.h"
#include "match3/board/cells/Slot.h"

namespace Match3Engine {

void TapBoosterHandler::OnClick(Ref<Block> block)
{
    if (const Ref<Slot> tapped = std::exchange(block->ActiveSlotForHammer, nullptr))
        OnClick(tapped);
    else
        CellTapHandler::OnClick(block);
}

} // namespace Match3Engine
