/*
 * Holds a cell and its chip still while something covers them, and undoes that later. Freeze
 * records each flag as it overwrites it, and Thaw works from that record, so a cell frozen twice
 * would have the second record hold the frozen values.
 */
#include "match3/blockers/shared/ChipDefData.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ChipDefData ChipDefData::Freeze(Ref<Slot> cell)
{
    ChipDefData saved{.cell = cell, .chip = cell->GetChip(), .gravitySlotLock = std::exchange(cell->gravity, false)};
    if (const Ref<Chip> chip = saved.chip) {
        // Only the chip's own flags are kept: those of its layers must end with the layers.
        saved.swapChipLock = std::exchange(chip->_lockSwap, true);
        saved.matchChipLock = std::exchange(chip->_lockMatch, true);
        saved.gravityChipLock = std::exchange(chip->_lockGravity, true);
        saved.replaceChipLock = std::exchange(chip->_lockReplace, true);
    }
    return saved;
}

std::vector<Ref<Slot>> ChipDefData::CellsOf(const Slot& anchor, int width, int height)
{
    std::vector<Ref<Slot>> cells;
    // Sizes beyond the field are cut to it. Rows run downwards: 2 by 2 from (2, 5) gives (2, 5),
    // (2, 4), (3, 5), (3, 4).
    for (int column = 0; column < std::min(width, FieldAssistant::Width()); ++column)
        for (int row = 0; row < std::min(height, FieldAssistant::Height()); ++row)
            if (const Ref<Slot> cell = FieldAssistant::main->GetSlot(anchor.x + column, anchor.y - row))
                cells.push_back(cell);
    return cells;
}

void ChipDefData::Thaw() const
{
    if (cell)
        cell->gravity = true;
    if (!chip)
        return;
    // The AND can only release a lock. Saved true and still locked stays locked; saved false, or
    // released meanwhile, ends unlocked.
    chip->_lockSwap &= swapChipLock;
    chip->_lockMatch &= matchChipLock;
    chip->_lockGravity &= gravityChipLock;
    chip->_lockReplace &= replaceChipLock;
}

} // namespace Match3Engine
