/*
 * Runs the steps in which the player must make one given swap or tap. PlayAction waits until the
 * board rests, checks that the step can be done on the board as it then is, and lights the cells
 * and arms them; if the check fails, FreeBoard hands the board back. Arming opens the allowed
 * cells and installs a SwapChecker, and it comes last. Bomb::LockDoubleTapForBomb is shared state
 * that outlives a step, so both SetSceneDefault and Abandon clear it.
 */
#include "match3/tutorial/actions/FUEMatchSlotsAction.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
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
    // The match flag, the buttons and the bomb lock are changed after this test, so the early
    // return has none of them to restore.
    if (LeaveBoardFree())
        co_return;
    showingMatch = true;
    HUDController::DisableButtons(true);
    if (lockBombPowerup)
        Bomb::LockDoubleTapForBomb = true;
    co_await BoardAtRest();
    // The pause comes before the swap is checked, so the check judges the board as it is when the
    // mask appears.
    if (delayBeforeBlackMask > 0)
        co_await Seconds(delayBeforeBlackMask);
    // The board may have changed since the lesson was made for it: a swap that matches nothing here would be the
    // only one allowed, and the board would wait for it for ever.
    if (!IsSwapAMove()) {
        LogWarning(
            "A lesson's swap step asks for a swap that this board does not take as a move; the board stays free");
        Bomb::LockDoubleTapForBomb = false;
        FreeBoard();
        co_return;
    }
    Highlight(Vec2(centerSlot.SlotPosition()));
    ArmCells();
}

bool FUEMatchSlotsAction::IsSwapAMove() const
{
    // The same swap can be listed from either end, so positions are compared in both directions:
    // with cells (3,4) and (3,5), a move from (3,5) to (3,4) counts too. Both slots are
    // dereferenced here, so both must be set.
    const Position center{centerSlot.slot->x, centerSlot.slot->y}, near{nearSlot.slot->x, nearSlot.slot->y};
    const auto isTheSwap = [&](const SessionAssistant::Move& move) {
        const Position from{move.fromX, move.fromY}, to{move.toX, move.toY};
        return move.solution && ((from == center && to == near) || (from == near && to == center));
    };
    SessionAssistant& session = *SessionAssistant::main;
    // Bomb and rainbow moves come from searches of their own; without them a lesson that swaps a
    // special chip would be turned away here.
    for (const auto& moves : {session.FindMoves(), session.FindBombMoves(), session.FindRainbowMoves()})
        if (std::ranges::any_of(moves, isTheSwap))
            return true;
    return false;
}

void FUEMatchSlotsAction::ShowAdditionalItems()
{
    FUEAction::ShowAdditionalItems();
    for (size_t i = 0; i < additionalItems.size(); ++i) {
        RectTransform& rect = additionalItems[i]->rectTransform();
        // The anchored position is read back after the item has been put at the middle of the
        // swap, so the offset of item i is counted from that middle and not from where the item
        // was created.
        rect.SetWorldPosition(GetCenterOfSwap());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + data.OffsetOf(i));
    }
}

void FUEMatchSlotsAction::ArmCells()
{
    // Releasing an input lock gives the whole board back.
    SetAllColliders(false);
    SetAvailColliders(true);
    // The checker holds its own copy of the allowed cells, so it does not reach back into this
    // action when it is called later. It tests cells and not chips, so it stays right when other
    // chips come to lie in them.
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
    // The cells close before the base routine runs, so the player cannot touch them during it; the
    // bomb lock is lifted only once that routine is done.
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
    // With 5 moves left and a deltaMovesCount of 3 the HUD shows 2. Only the display changes; the
    // session's own count stays 5, and FUEMovesCountAction can later climb back to it.
    HUDController::SetMovesCount(SessionAssistant::MovesCount() - deltaMovesCount);
    co_await FUEMatchSlotsAction::SetSceneDefault(delay);
}

bool FUETapBombAction::HoldsTapSpecial() const
{
    // An empty centre cell, or one without a chip, gives null here and so counts as nothing to
    // tap.
    const Ref<Chip> chip = centerSlot ? centerSlot.slot->GetChip() : nullptr;
    return chip && (chip->powerup == Chip::PowerupType::Bomb || chip->powerup == Chip::PowerupType::Rainbow);
}

Routine FUETapBombAction::PlayAction()
{
    InitSlots();
    if (LeaveBoardFree())
        co_return;
    SetAllColliders(false);
    HUDController::DisableButtons(true);
    ControlAssistant::LockInput();
    co_await BoardAtRest();
    // The input lock covers just the wait for the board. It is released before either way out, so
    // the free board takes input again and ArmCells can narrow it afterwards.
    ControlAssistant::UnlockInput();
    // Nobody could follow a step that asks for a tap on a cell without anything that a tap sets off: it is not shown,
    // and the board stays free until the player's move.
    if (!HoldsTapSpecial()) {
        LogWarning("A lesson's tap step lights a cell that holds nothing to tap; the board stays free");
        FreeBoard();
        co_return;
    }
    PointAtCenter();
    ArmCells();
}

} // namespace Match3Engine
