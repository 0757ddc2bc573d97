#include "match3/board/cells/SlotGravity.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

ENGINE_TYPE(SlotGravity, Component);

void SlotGravity::OnCreate()
{
    slot = GetComponent<Slot>();
    slotForChip = GetComponent<SlotForChip>();
    FieldAssistant::main->allSlotGravities.emplace_back(this);
}

void SlotGravity::OnDestroy()
{
    if (FieldAssistant::main)
        std::erase(FieldAssistant::main->allSlotGravities, Ref(this));
}

bool SlotGravity::isSlotNeedGravity(Ref<Slot> slot)
{
    return !slot->GetChip() && !slot->passable && !slot->IsSlotTop3SlotsBlocked() && !Slot::isSlotBlocked(slot) &&
           !slot->locked && !slot->LockGravity();
}

bool SlotGravity::GravityReactionNeededForMyself() const
{
    const Ref<Slot> cell = FieldAssistant::main->GetSlot(slot->x, slot->y);
    return cell && isSlotNeedGravity(cell);
}

} // namespace Match3Engine
