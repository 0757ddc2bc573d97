/*
 * Saves five locks as the chip reports them and writes them back on request; ChipPair alternates
 * two chips in a cell.
 */
#include "match3/board/chips/ChipDef.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"

namespace Match3Engine {

void ChipDef::Set(Ref<Chip> chip)
{
    _lockSwap = chip->LockSwap();
    _lockDestroy = chip->LockDestroy();
    _lockGravity = chip->LockGravity();
    _lockMatch = chip->LockMatch();
    _lockReplace = chip->LockReplace();
}

void ChipDef::Restore(Ref<Chip> chip) const
{
    chip->SetLockSwap(_lockSwap);
    chip->SetLockDestroy(_lockDestroy);
    chip->SetLockGravity(_lockGravity);
    chip->SetLockMatch(_lockMatch);
    chip->SetLockReplace(_lockReplace);
}

// With A first and B second, this call seats A and makes B the first, so the next call seats B.
void ChipPair::InverseChip()
{
    slot->SetChip(chip1);
    std::swap(chip1, chip2);
}

} // namespace Match3Engine
