/*
 * Runs the steps that point at a bottle, a bomb, a rainbow or a given cell. Those that need the
 * player to make something first open the board and wait with Until, then stop the board, store
 * the cell in centerSlot and light it. The rainbow step also picks a partner in nearSlot, and its
 * side then decides how the mask and the pointers are turned. Cells are looked up again after a
 * wait, because the board can change during it.
 */
#include "match3/tutorial/actions/FUEPowerupActions.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/bottles/ColorBottle.h"
#include "match3/elements/bottles/LiquidBottle.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/tutorial/window/AdditionalItem.h"

using namespace engine;

namespace Match3Engine {
namespace {

// Gives an empty SceneSlot when there is no special, when it has no chip, or when the chip lies in
// no slot. Callers can therefore pass a search result straight in and test the outcome once.
SceneSlot CellOf(Ref<SpecialChip> special)
{
    const Ref<Chip> chip = special ? special->GetChip() : nullptr;
    return chip && chip->parentSlot ? SceneSlot(chip->parentSlot->slot) : SceneSlot();
}

} // namespace

ENGINE_TYPE(FUEColorBottleAction, FUEAction);
ENGINE_TYPE(FUEFindBombAction, FUEAction);
ENGINE_TYPE(FUEShowItemAtPositionAction, FUEAction);
ENGINE_TYPE(FUEShowItemAtPositionActionWaitStop, FUEAction);
ENGINE_TYPE(FUEShowSkillBoosterAtPositionAction, FUEAction);
ENGINE_TYPE(FUEUseEnergyAction, FUEAction);

void FUEPowerupAction::HighlightCell(SceneSlot cell)
{
    if (!cell)
        return;
    centerSlot = cell;
    const Vec2 point(centerSlot.SlotPosition());
    Highlight(point);
    for (const Ref<AdditionalItem>& item : additionalItems)
        item->PlaceAt(point);
    OfferBackgroundButton();
}

Routine FUEColorBottleAction::PlayAction()
{
    SetAllColliders(true);
    HUDController::EnableButtons();
    const SceneSlot cell = SceneSlot::At(data.GetPosition());
    const Ref<ColorBottle> bottle = cell ? cell.slot->GetBlock().As<ColorBottle>() : nullptr;
    // Without a bottle in the cell the step shows nothing, and the board and buttons stay on as
    // set above.
    if (!bottle)
        co_return;
    CurrentBottleProgress = 0;
    MaxFillingProgressLimit = bottle->Capacity();
    // Testing the reference first ends the wait when the bottle no longer exists, and keeps Filled
    // from being called on nothing.
    co_await Until([bottle] { return !bottle || bottle->Filled(); });
    StopBoard();
    HighlightCell(cell);
}

void FUEColorBottleAction::OnEnergyBottleLiquidChange(Ref<LiquidBottle> bottle)
{
    CurrentBottleProgress = bottle->FillingProgress();
}

void FUEFindBombAction::Describe(TypeBuilder<FUEFindBombAction>& type)
{
    ENGINE_FIELDS(type, data, bombRadius, condition, inTask);
}

// Returns the first cached bomb that matches both the radius and the chip id, or null. Bombs
// without a chip are passed over before their id is read.
Ref<Bomb> FUEFindBombAction::GetPumpkinPowerup() const
{
    for (const Ref<Bomb>& bomb : FieldAssistant::GetCachedItems<Bomb>())
        if (bomb && bomb->Radius == bombRadius && bomb->GetChip() && bomb->GetChip()->id == data.idChip)
            return bomb;
    return nullptr;
}

Routine FUEFindBombAction::PlayAction()
{
    inTask = false;
    SetAllColliders(true);
    // Both at once: a cascade may set the bomb off before the board is still.
    co_await Until([this] {
        return CellOf(GetPumpkinPowerup()) && SessionAssistant::main->CanIWait() &&
               SessionAssistant::main->CanIFinish() && !inTask;
    });
    inTask = true;
    SetAllColliders(false);
    centerSlot = CellOf(GetPumpkinPowerup());
    // With a height of 8, a bomb in rows 0 to 3 takes popup 1 and one in rows 4 to 7 takes popup
    // 0.
    ShowText(centerSlot.slot->y < FieldAssistant::Height() / 2 ? 1 : 0);
    CloseInOn(Vec2(centerSlot.SlotPosition()), data.maskProperties);
    centerSlot.SetTouchable(true);
}

Routine FUEShowItemAtPositionAction::PlayAction()
{
    HUDController::DisableButtons(true);
    HighlightCell(SceneSlot::At(data.GetPosition()));
    co_return;
}

Routine FUEShowItemAtPositionActionWaitStop::PlayAction()
{
    constexpr float StillSeconds = 0.2f;
    // The base PlayAction turns the buttons off as well, but only after the wait; doing it here
    // keeps them from being pressed meanwhile.
    HUDController::DisableButtons(true);
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIMatch, StillSeconds);
    co_await FUEShowItemAtPositionAction::PlayAction();
}

void FUEShowSkillBoosterAtPositionAction::Describe(TypeBuilder<FUEShowSkillBoosterAtPositionAction>& type)
{
    ENGINE_FIELDS(type, data, slotN, condition);
}

Routine FUEShowSkillBoosterAtPositionAction::PlayAction()
{
    HUDController::DisableButtons(true);
    const Ref<GameController> game = GameController::Instance();
    // The list must not be empty when the wait ends: the clamp below needs an upper bound of at
    // least 1, and an element is read right after it.
    co_await Until([game] { return game->currentNPC && !game->currentNPC->SlotToFillBooster.empty(); });
    SuspendPlay();
    const std::vector<Ref<Slot>>& cells = game->currentNPC->SlotToFillBooster;
    // The number counts from 1 and is pulled into range: with 3 cells, 2 gives index 1, 5 gives
    // index 2 and 0 gives index 0.
    SetPosition(cells[std::clamp(slotN, 1, static_cast<int>(cells.size())) - 1]);
    HighlightCell(SceneSlot::At({boosterSlot->x, boosterSlot->y}));
}

bool FUEShowSkillBoosterAtPositionAction::SetPosition(Ref<Slot> slot)
{
    boosterSlot = slot;
    return false;
}

Ref<Rainbow> FUEUseEnergyAction::GetRainbowPowerup() const
{
    const std::vector<Ref<Rainbow>> rainbows = FieldAssistant::GetCachedItems<Rainbow>();
    return rainbows.empty() ? nullptr : rainbows.front();
}

Routine FUEUseEnergyAction::PlayAction()
{
    // The rainbow may go off in the cascade that made it; then the player makes another.
    do {
        SetAllColliders(true);
        co_await Until([this] { return static_cast<bool>(CellOf(GetRainbowPowerup())); });
        SetAllColliders(false);
        co_await BoardAtRest();
        // The rainbow is searched for again because chips that fell before the board came to rest
        // may have carried it to another cell.
        centerSlot = CellOf(GetRainbowPowerup());
    } while (!centerSlot);
    ChoosePartner();
    // No text or mask is shown without a partner; GetActionFinishCondition then hands out the
    // condition that needs no move from the player.
    if (!nearSlot)
        co_return;
    HUDController::DisableButtons(true);
    // Both cells stay closed until the text, the mask and the pointers are up, so the swap cannot
    // be made halfway through the setup.
    centerSlot.SetTouchable(false);
    nearSlot.SetTouchable(false);
    const Vec2 center(centerSlot.SlotPosition());
    // The mask properties are copied, so mirroring them for a partner below leaves the step data
    // as it was for the next run.
    FUEMaskProperties shape = data.maskProperties;
    if (side == Side::Bottom)
        shape.mirrorY = true;
    co_await BoardAtRest();
    ShowText(PopupPlace());
    CloseInOn(center, shape);
    ShowAdditionalItems();
    centerSlot.SetTouchable(true);
    nearSlot.SetTouchable(true);
    // The two cells are captured by value. Either chip may come first, but one must lie in each
    // cell, so a swap of the rainbow with a third cell is refused.
    AnimationAssistant::main->SwapChecker = [center = centerSlot, near = nearSlot](Ref<Chip> a, Ref<Chip> b) {
        return (center.Holds(a) && near.Holds(b)) || (center.Holds(b) && near.Holds(a));
    };
}

// The answer depends on ChoosePartner: while nearSlot is empty, which includes the time before a
// partner has been chosen, this is the plain wait.
FUECondition& FUEUseEnergyAction::GetActionFinishCondition()
{
    if (!nearSlot)
        return nothingToTeach;
    return condition;
}

void FUEUseEnergyAction::ChoosePartner()
{
    // Cleared first, so that a partner from an earlier run does not survive when neither side is
    // free now. The top is tried before the bottom; a slot that is missing or locked is passed
    // over.
    nearSlot = {};
    for (const Side candidate : {Side::Top, Side::Bottom}) {
        if (const Ref<Slot> slot = centerSlot.slot->GetNearSlot(candidate);
            slot && !SessionAssistant::IsSlotLocked(slot, false)) {
            side = candidate;
            nearSlot = SceneSlot(slot);
            return;
        }
    }
}

size_t FUEUseEnergyAction::PopupPlace() const
{
    // Doubling the row keeps the half rows whole. With a height of 9, rows 4 and 5 give -1 and 1
    // and take place 2, row 6 gives 3 and takes place 1, and row 3 gives -3 and takes place 0.
    // With a height of 8 the result is always even, so place 2 is not used: row 4 gives 0 and
    // takes place 1.
    const int halfRowsAboveMiddle = 2 * centerSlot.slot->y - FieldAssistant::Height();
    return std::abs(halfRowsAboveMiddle) == 1 ? 2 : halfRowsAboveMiddle >= 0 ? 1 : 0;
}

void FUEUseEnergyAction::ShowAdditionalItems()
{
    FUEAction::ShowAdditionalItems();
    for (const Ref<AdditionalItem>& item : additionalItems) {
        item->SetWorldPosition(GetCenterOfSwap());
        // The turn is relative to the item's own angle, so a pointer set for an upward swap keeps
        // its tilt and is just turned half round. It relies on side, so ChoosePartner must have
        // run.
        if (side == Side::Bottom)
            item->Owner()->SetLocalAngle(item->Owner()->LocalAngle() - 180);
    }
}

} // namespace Match3Engine
