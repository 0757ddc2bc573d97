/*
 * Finds a board cell by column and row and answers for it even after it has gone: each position
 * call refreshes its own remembered point while the cell exists.
 */
#include "match3/tutorial/actions/SceneSlot.h"

#include "engine/colliders/Collider2D.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldCamera.h"

using namespace engine;

namespace Match3Engine {

SceneSlot SceneSlot::At(Vec2 position)
{
    // The comparison is exact, so a fractional or off-board position gives an empty SceneSlot.
    for (const Ref<Slot>& cell : FieldAssistant::main->allSlots)
        if (cell && Vec2(cell->x, cell->y) == position)
            return SceneSlot(cell);
    return {};
}

Vec3 SceneSlot::SlotPosition()
{
    if (slot)
        slotPosition = slot->WorldPosition();
    return slotPosition;
}

Vec3 SceneSlot::SlotWorldPosition()
{
    // SlotPosition does not fill this point; without an earlier call here, a vanished cell gives
    // zero.
    if (slot)
        slotWorldPosition = FieldCamera::WorldToScreenPoint(slot->WorldPosition());
    return slotWorldPosition;
}

Ref<Collider2D> SceneSlot::Collider() const
{
    return slot ? slot->GetComponent<Collider2D>() : nullptr;
}

void SceneSlot::SetTouchable(bool touchable) const
{
    if (const auto collider = Collider())
        collider->SetEnabled(touchable);
}

bool SceneSlot::Holds(Ref<Chip> chip) const
{
    // Without the test of `chip`, null would match a cell whose GetChip() is null.
    return slot && chip && slot->GetChip() == chip;
}

} // namespace Match3Engine
