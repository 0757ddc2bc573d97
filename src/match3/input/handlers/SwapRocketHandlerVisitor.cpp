/*
 * Handles the second step of firing a swap rocket: it keeps the chosen rocket and its highlighted
 * cell until a tap or swipe fires, swaps, picks another rocket or cancels. `GetInstance` has to
 * store the rocket before activation, because `OnActivate` reads it. Finished actions hand control
 * back to the default handler.
 */
#include "match3/input/handlers/SwapRocketHandlerVisitor.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/SwapExtension.h"
#include "match3/input/ControlAssistant.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/chips/SwapRocket.h"
#include "match3/specials/effects/AudioAssistant.h"

namespace Match3Engine {
namespace {

// Null is allowed, and the order of the tests guards the dereferences after them.
bool IsFree(Ref<SwapRocket> rocket)
{
    using SwapExtension::SwapUnlocked;
    return rocket && rocket->GetSlot() && SwapUnlocked(*rocket) && SwapUnlocked(*rocket->GetSlot());
}

// Distance doesn't matter, just a shared row or column. For a rocket at (4, 3), a target at (1, 3)
// gives `Left` and one at (4, 7) gives `Top`, as y grows upwards. A target at (5, 4) gives `Null`.
Side GetSwapSide(const Slot& target, const SwapRocket& rocket)
{
    if (target.y == rocket.Y())
        return target.x < rocket.X() ? Side::Left : Side::Right;
    if (target.x == rocket.X())
        return target.y < rocket.Y() ? Side::Bottom : Side::Top;
    return Side::Null;
}

void ReturnToNormalPlay()
{
    ControlAssistant::main->SetVisitor(DefaultHandlerVisitor::GetInstance());
}

} // namespace

SwapRocketHandlerVisitor& SwapRocketHandlerVisitor::GetInstance(Ref<SwapRocket> selectedRocket)
{
    static SwapRocketHandlerVisitor instance;
    instance._selectedRocket = selectedRocket;
    return instance;
}

void SwapRocketHandlerVisitor::OnActivate()
{
    // The rocket must be set and be in a cell, as neither is checked here.
    highlighted = _selectedRocket->GetSlot();
    highlighted->ShowSelection();
    AudioAssistant::Shot(Constants::TILES_TAP_SOUND);
}

void SwapRocketHandlerVisitor::OnDeactivate()
{
    if (const Ref<Slot> slot = std::exchange(highlighted, nullptr))
        slot->HideSelection();
    _selectedRocket = nullptr;
}

void SwapRocketHandlerVisitor::OnClick(Ref<Slot> target)
{
    if (!IsFree(_selectedRocket))
        return;
    // The rocket is fired before the handler changes, because `OnDeactivate` clears
    // `_selectedRocket`. A target outside its row and column gets a poke and ends the aiming.
    if (const Side side = GetSwapSide(*target, *_selectedRocket); side != Side::Null)
        _selectedRocket->Activate(side);
    else
        SessionAssistant::ShowEffect(Constants::POKE_CHIP_EFFECT, target->WorldPosition());
    ReturnToNormalPlay();
}

void SwapRocketHandlerVisitor::OnClick(Ref<SwapRocket> rocket)
{
    // Tapping the chosen rocket again cancels, and so does tapping one that isn't free.
    if (rocket == _selectedRocket || !IsFree(rocket))
        return ReturnToNormalPlay();
    // Switches rockets without changing handler. The old cell must lose its highlight first, and
    // `OnDeactivate` also clears the rocket, so the new one is assigned after it.
    OnDeactivate();
    _selectedRocket = rocket;
    OnActivate();
}

void SwapRocketHandlerVisitor::OnSwap(Ref<Chip> chip, Side side)
{
    if (!chip->GetSlot())
        return;
    AnimationAssistant::main->SwapChipTo(chip, side);
    ReturnToNormalPlay();
}

void SwapRocketHandlerVisitor::OnSwap(Ref<Bomb> bomb, Side side)
{
    OnSwap(bomb->GetChip(), side);
}

void SwapRocketHandlerVisitor::OnSwap(Ref<SwapRocket> rocket, Side side)
{
    rocket->Activate(side);
    ReturnToNormalPlay();
}

} // namespace Match3Engine
