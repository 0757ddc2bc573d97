// Whether chips can reach a cell from above.

#include "match3/blockers/conveyors/Portal.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/DodController.h"

namespace Match3Engine {

bool Slot::isSlotBlocked(Ref<Slot> slot)
{
    return !slot || slot->_block || slot->_lock;
}
bool Slot::SlotIsPortalOut() const
{
    return _portal && _portal->Connected && _portal->Connected->isInput;
}
Ref<Slot> Slot::PortalEntry() const
{
    return SlotIsPortalOut() ? _portal->Connected->slot : nullptr;
}
bool Slot::BottomIsBlocked() const
{
    return isSlotBlocked(bottomSlot) || bottomWall || bottomSlot->topWall;
}

bool Slot::TopIsBlocked() const
{
    Ref<Slot> current = this;
    // A walk longer than the board has run into a ring of portals, which supplies nothing.
    for (size_t steps = 0; steps <= FieldAssistant::main->allSlots.size(); ++steps) {
        if (current->SlotIsPortalOut()) {
            current = current->PortalEntry();
            if (isSlotBlocked(current))
                return true;
        }
        const Ref<Slot> top = current->topSlot;
        if (isSlotBlocked(top) || current->topWall || top->bottomWall)
            return true;
        if (!top->passable)
            return false;
        current = top;
    }
    return true;
}

bool Slot::DiagonalIsBlocked(Side diagonal) const
{
    const Ref<Slot> source = GetNearSlot(diagonal);
    if (isSlotBlocked(source) || DodController::Instance()->passableSlotMap.Get(source->x, source->y))
        return true;
    const Side side = Utils::SideHorizontal(diagonal);
    const bool topClosed = topWall || (topSlot && topSlot->bottomWall);
    const bool sideClosed = GetWall(side) || (source->bottomWall && source->GetWall(Utils::MirrorSide(side)));
    return sideClosed ? topClosed || (topSlot && topSlot->GetWall(side)) : topClosed && source->bottomWall;
}

bool Slot::TopLeftIsBlocked() const
{
    return DiagonalIsBlocked(Side::TopLeft);
}
bool Slot::TopRightIsBlocked() const
{
    return DiagonalIsBlocked(Side::TopRight);
}

bool Slot::IsSlotTop3SlotsBlocked() const
{
    if (SlotIsPortalOut())
        return isSlotBlocked(PortalEntry());
    if (y >= FieldAssistant::Height() - 1)
        return false;
    const Grid<bool>& staysEmpty = DodController::Instance()->emptyChipSlotMap;
    return (TopIsBlocked() || staysEmpty.Get(x, y + 1)) && (TopLeftIsBlocked() || staysEmpty.Get(x - 1, y + 1)) &&
           (TopRightIsBlocked() || staysEmpty.Get(x + 1, y + 1)) && !FieldAssistant::main->GetSlotGenerator(x, y);
}

} // namespace Match3Engine
