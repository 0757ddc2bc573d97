#include "match3/tutorial/actions/FUEBaseSlotAction.h"

#include "match3/board/cells/Slot.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/tutorial/window/AdditionalItem.h"

using namespace engine;

namespace Match3Engine {

void FUEBaseSlotAction::InitSlots()
{
    const auto& data = dynamic_cast<const FUESlotStepData&>(GetActionData());
    centerSlot = SceneSlot(FindSlot(data.centerSlot));
    nearSlot = SceneSlot(FindSlot(data.nearSlot));
    availSlots.clear();
    for (const Vec2& position : data.availSlots)
        if (const Ref<Slot> slot = FindSlot(position))
            availSlots.emplace_back(slot);
}

void FUEBaseSlotAction::SetAvailColliders(bool state)
{
    for (const SceneSlot& cell : availSlots)
        cell.SetTouchable(state);
}

Vec3 FUEBaseSlotAction::GetArrowRotation() const
{
    return {0, 0, centerSlot && nearSlot && centerSlot.slot->y == nearSlot.slot->y ? 0 : 90};
}

bool FUEBaseSlotAction::LeaveBoardFree()
{
    const auto isTouchable = [this](const SceneSlot& cell) {
        return cell && std::ranges::any_of(availSlots, [&](const SceneSlot& other) { return other.slot == cell.slot; });
    };
    if (isTouchable(centerSlot) && (!SwapsWithNearCell() || isTouchable(nearSlot)))
        return false;
    LogWarning("A lesson's step names cells that this board lacks; the board stays free");
    FreeBoard();
    return true;
}

void FUEBaseSlotAction::FreeBoard()
{
    SetAllColliders(true);
    SessionAssistant::main->showHint = true;
    HUDController::EnableButtons();
}

void FUEBaseSlotAction::PointAtCenter()
{
    const Vec2 center(centerSlot.SlotPosition());
    Highlight(center);
    for (const Ref<AdditionalItem>& item : additionalItems)
        item->PlaceAt(center);
}

} // namespace Match3Engine
