#include "match3/tutorial/actions/FUEMatchSlotsAction.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "match3/input/ControlAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/tutorial/window/AdditionalItem.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUEMatchSlotsAction, FUEAction);
ENGINE_TYPE(FUEMatchAddMoveAction, FUEMatchSlotsAction);
ENGINE_TYPE(FUETapBombAction, FUEMatchSlotsAction);
ENGINE_TYPE(FUETapBigBombAction, FUETapBombAction);

void FUEMatchSlotsAction::Describe(TypeBuilder<FUEMatchSlotsAction>& type)
{
    ENGINE_FIELDS(type, data, condition, waitMovesBeforeShowFUE, lockBombPowerup, delayBeforeBlackMask);
}

Routine FUEMatchSlotsAction::PlayAction()
{
    co_await FreeMoves(waitMovesBeforeShowFUE);
    InitSlots();
    if (LeaveBoardFree())
        co_return;
    showingMatch = true;
    HUDController::DisableButtons(true);
    if (lockBombPowerup)
        Bomb::LockDoubleTapForBomb = true;
    co_await BoardAtRest();
    if (delayBeforeBlackMask > 0)
        co_await Seconds(delayBeforeBlackMask);
    Highlight(Vec2(centerSlot.SlotPosition()));
    ArmCells();
}

void FUEMatchSlotsAction::ShowAdditionalItems()
{
    FUEAction::ShowAdditionalItems();
    for (size_t i = 0; i < additionalItems.size(); ++i) {
        RectTransform& rect = additionalItems[i]->rectTransform();
        rect.SetWorldPosition(GetCenterOfSwap());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + data.OffsetOf(i));
    }
}

void FUEMatchSlotsAction::ArmCells()
{
    // Releasing an input lock gives the whole board back.
    SetAllColliders(false);
    SetAvailColliders(true);
    AnimationAssistant::main->SwapChecker = [cells = availSlots](Ref<Chip> a, Ref<Chip> b) {
        const auto isAllowed = [&](Ref<Chip> chip) {
            return std::ranges::any_of(cells, [&](const SceneSlot& cell) { return cell.Holds(chip); });
        };
        return isAllowed(a) && isAllowed(b);
    };
}

Routine FUEMatchSlotsAction::LockAndPoint()
{
    SetAllColliders(false);
    HUDController::DisableButtons(true);
    ControlAssistant::LockInput();
    co_await BoardAtRest();
    PointAtCenter();
}

Routine FUEMatchSlotsAction::SetSceneDefault(float delay)
{
    SetAllColliders(false);
    co_await FUEAction::SetSceneDefault(delay);
    Bomb::LockDoubleTapForBomb = false;
}

void FUEMatchSlotsAction::Abandon()
{
    FUEAction::Abandon();
    showingMatch = false;
    Bomb::LockDoubleTapForBomb = false;
}

void FUEMatchAddMoveAction::Describe(TypeBuilder<FUEMatchAddMoveAction>& type)
{
    ENGINE_FIELDS(type, deltaMovesCount);
}

Routine FUEMatchAddMoveAction::SetSceneDefault(float delay)
{
    // After the HUD has shown the move that was just spent.
    co_await Seconds(0.1);
    HUDController::SetMovesCount(SessionAssistant::MovesCount() - deltaMovesCount);
    co_await FUEMatchSlotsAction::SetSceneDefault(delay);
}

Routine FUETapBombAction::PlayAction()
{
    InitSlots();
    if (LeaveBoardFree())
        co_return;
    co_await LockAndPoint();
    ControlAssistant::UnlockInput();
    ArmCells();
}

} // namespace Match3Engine
