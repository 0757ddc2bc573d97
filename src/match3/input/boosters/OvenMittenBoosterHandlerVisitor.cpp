/*
 * Turns a swipe into a forced swap while the mitten is armed. Activation raises forceSwap on the
 * shared AnimationAssistant and deactivation lowers it again. Swipes on bombs and chips meet in
 * OnSwap for chips, which admits the source cell and starts SwapRoutine there. The routine checks
 * the target, plays the mitten, swaps if that is still possible, and only then settles the payment
 * through UseUp.
 */
#include "match3/input/boosters/OvenMittenBoosterHandlerVisitor.h"

#include "match3/board/chips/SwapExtension.h"
#include "match3/input/boosters/BoosterEffect.h"
#include "match3/input/handlers/TouchableElements.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AudioAssistant.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float MittenCoolDown = 1.4f;
constexpr float GrabTime = 0.6f;
constexpr float PushTime = 0.5f;
constexpr float SwapDelay = 0.2f;
const Vec3 Exit{16, 16, 0};

// Needs the chip still in its source cell, with both cells and chips unlocked. An empty target
// cell passes. For two chips the checker, if one is set, must accept the pair in both orders.
bool CanSwap(Ref<Chip> chip, Ref<Slot> from, Ref<Slot> to)
{
    using SwapExtension::SwapUnlocked;
    if (!to || !chip || from->GetChip() != chip || !SwapUnlocked(*chip) || !SwapUnlocked(*from) || !SwapUnlocked(*to))
        return false;
    const Ref<Chip> other = to->GetChip();
    const auto& accepts = AnimationAssistant::main->SwapChecker;
    return !other || (SwapUnlocked(*other) && (!accepts || (accepts(chip, other) && accepts(other, chip))));
}

} // namespace

OvenMittenBoosterHandlerVisitor& OvenMittenBoosterHandlerVisitor::GetInstance()
{
    static OvenMittenBoosterHandlerVisitor instance;
    return instance;
}

void OvenMittenBoosterHandlerVisitor::OnActivate()
{
    AnimationAssistant::main->forceSwap = true;
}

void OvenMittenBoosterHandlerVisitor::OnDeactivate()
{
    AnimationAssistant::main->forceSwap = false;
    ClearSelection();
}

void OvenMittenBoosterHandlerVisitor::OnClick(Ref<Slot> slot)
{
    // A second tap on the selected cell changes nothing, so the selection stays.
    if (slot == _selectedSlot)
        return;
    SelectOrSwap(slot);
    if (_selectedSlot)
        _selectedSlot->ShowSelection();
}

void OvenMittenBoosterHandlerVisitor::OnClick(Ref<Ground> element)
{
    AudioAssistant::Shot("ground_tap");
    CellTapHandler::OnClick(element);
}

void OvenMittenBoosterHandlerVisitor::OnClick(Ref<ColorBottle> element)
{
    if (!PassOn(element))
        SessionAssistant::ShowEffect(Constants::COLOR_BOTTLE_CLICK_EFFECT, element->WorldPosition());
}

void OvenMittenBoosterHandlerVisitor::OnClick(Ref<Lawnmower> element)
{
    if (!PassOn(element))
        SessionAssistant::ShowEffect(Constants::POKE_CHIP_EFFECT, element->WorldPosition());
}

void OvenMittenBoosterHandlerVisitor::OnClick(Ref<SwapRocket> element)
{
    // A rocket acts as it does without the booster, except while a kitchen booster's effect is
    // still running.
    IsInUse() ? Refuse() : DefaultHandlerVisitor::OnClick(element);
}

void OvenMittenBoosterHandlerVisitor::OnSwap(Ref<SwapRocket> rocket, Side side)
{
    IsInUse() ? Refuse() : DefaultHandlerVisitor::OnSwap(rocket, side);
}

void OvenMittenBoosterHandlerVisitor::OnSwap(Ref<Bomb> bomb, Side side)
{
    OnSwap(bomb->GetChip(), side);
}

void OvenMittenBoosterHandlerVisitor::OnSwap(Ref<Chip> chip, Side side)
{
    const Ref<Slot> slot = chip->GetSlot();
    if (!slot)
        return Log("1128:: parent slot == null OvenMittenBoosterHandlerVisitor");
    // Comes before the check, so a refused swipe drops the selection too.
    ClearSelection();
    if (Admit(slot, OvenMittenedSlot(slot), OnSwapFinished))
        slot->StartRoutine(SwapRoutine(slot, chip, side));
}

// A placeholder chip of the empty type rules the cell out only on a transporter; elsewhere it
// counts as a chip.
bool OvenMittenBoosterHandlerVisitor::OvenMittenedSlot(Ref<Slot> slot)
{
    const Ref<Chip> chip = slot->GetChip();
    return chip && !slot->GetObstacle() && !slot->GetBlock() && !SessionAssistant::IsSlotLocked(slot) &&
           !(slot->GetTransporter() && chip->chipType == Chip::EMPTY_CHIP_TYPE);
}

Routine OvenMittenBoosterHandlerVisitor::SwapRoutine(Ref<Slot> from, Ref<Chip> chip, Side side)
{
    const Ref<Slot> to = from->GetNearSlot(side);
    // The target is checked before the use and the cooldown begin, so a swipe towards a missing or
    // locked neighbour costs nothing.
    if (!CanSwap(chip, from, to)) {
        Refuse();
        co_return;
    }
    // Optional, so that the use can end before the routine does; if the routine is cut short, the
    // destructor still lowers the count.
    std::optional<Use> use(std::in_place);
    BusyHold hold{Busy::animate};
    ResetBusy(Busy::matching);
    SetCoolDown(MittenCoolDown);
    const Ref<AnimationAssistant> animation = AnimationAssistant::main;
    const Ref<BoosterEffect> mitten = BringTool("OvenMittenOta", from, from->WorldPosition());
    co_await Seconds(GrabTime);
    AudioAssistant::Shot("glove");
    // The push lasts 0.5 s and the swap comes 0.2 s into it; the remaining 0.3 s pass before the
    // mitten leaves.
    animation->MoveToSlot(mitten->Owner(), to->WorldPosition(), PushTime);
    co_await Seconds(SwapDelay);

    // A cascade may have taken the chip meanwhile, or a lock on the input have made the swap an ordinary one.
    const bool swaps = animation->forceSwap && CanSwap(chip, from, to);
    if (swaps)
        animation->SwapChipTo(chip, side);
    co_await Seconds(PushTime - SwapDelay);
    animation->MoveToSlot(mitten->Owner(), Exit, 1);
    RemoveEmote(from);
    RemoveEmote(to);
    hold.Release();
    use.reset();
    // The swap is already done or given up by now, so the action only reports it. False leaves the
    // booster unspent.
    UseUp([swaps] { return swaps; });
    co_await Close(mitten);
}

} // namespace Match3Engine
