// Whether and when a chip's end begins; its kind does the rest.

#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/layers/BowTie.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Rainbow.h"
#include "match3/specials/chips/Splash.h"

namespace Match3Engine {

using namespace engine;

// The flag is set before the message goes out, so a call that comes back here from the kind's own
// method returns at once. The sweep check stands last because it has an effect: it starts the
// delayed destruction, which a walking or ending chip must not get.
void Chip::DestroyChip()
{
    if (destroing || pathing || DelayForGrassCut())
        return;
    destroing = true;
    // A pending impulse or layer change must not go on working on a chip that is ending.
    StopAllRoutines();
    NoticeAimingBombs("ufo noti - chip destroy");
    Owner()->SendMessage(Constants::DESTROY_CHIP_FUNC);
}

bool Chip::ActivatePowerup()
{
    if (powerup == PowerupType::None || LockSwap() || !SessionAssistant::IsPlaying() ||
        SessionAssistant::main->matching > 0)
        return false;
    // True means that the tap was accepted; during a sweep, DestroyChip may only start the wait.
    DestroyChip();
    return true;
}

void Chip::ActivatePowerupNow()
{
    if (destroing || pathing || DelayForGrassCut())
        return;
    destroing = true;
    SetLockDestroy(false);
    if (!Owner()->SendMessage(Constants::DESTROY_CHIP_FUNC))
        LogError("{} has no receiver for {}", Name(), Constants::DESTROY_CHIP_FUNC);
}

// Sends the message even if it was sent before, so the kind's method may run a second time. Only a
// walk holds it back; the sweep is not consulted.
void Chip::ForceDestroyChipIgnorDestroingStatus()
{
    if (pathing)
        return;
    destroing = true;
    Owner()->SendMessage(Constants::DESTROY_CHIP_FUNC);
}

bool Chip::HasDestroyFunction() const
{
    return std::ranges::any_of(Owner()->Components(), [](const Ref<Component>& component) {
        return component->Type().FindMethod(Constants::DESTROY_CHIP_FUNC) != nullptr;
    });
}

/// A rainbow or splash that is caught in a board-wide sweep goes off after it.
bool Chip::DelayForGrassCut()
{
    // Relies on the order of PowerupType: None and Bomb come first and go off at once, Rainbow and
    // Splash wait. A new value has to be placed with this in mind.
    if (powerup <= PowerupType::Bomb || SessionAssistant::main->grassCutRound <= 0)
        return false;
    Log("DestroyChip DelayDestroyGrassCutChip");
    StartRoutine(DelayDestroyGrassCutChip());
    return true;
}

Routine Chip::DelayDestroyGrassCutChip()
{
    IsDelayDestroying = true;
    if (const Ref<Rainbow> rainbow = GetComponent<Rainbow>())
        rainbow->PreActivate();
    if (const Ref<Splash> splash = GetComponent<Splash>())
        splash->PreActivate();
    // Waits for the last sweep round to end, then one second more, then until the session lets
    // rainbows and splashes go off.
    co_await Until([] { return SessionAssistant::main->grassCutRound < 1; });
    co_await Seconds(1);
    co_await Until([] { return SessionAssistant::main->CanRainBowAndSplashActivate(); });
    // This runs all the checks again: if destruction has begun meanwhile nothing happens, and a
    // new sweep starts another wait.
    DestroyChip();
}

void Chip::NoticeAimingBombs(const char* logLine) const
{
    if (const Ref<Slot> slot = GetSlot(); slot && slot->IsFocusedByUFO()) {
        Log("{}", logLine);
        slot->NotifiSlotChange();
    }
}

void Chip::HideChip()
{
    destroing = true;
    // The notice and the bow tie both find the cell through the holder, so they come before
    // ParentRemove lets go of it.
    NoticeAimingBombs("ufo noti - chip hide");
    if (const Ref<BowTie> bowTie = GetSlot() ? GetSlot()->GetBowTie() : nullptr; bowTie && bowTie->Owner()->IsActive())
        bowTie->ProcessMatchIn();
    ParentRemove();
    Destroy(Owner());
}

void Chip::ParentRemove()
{
    // The holder may have been given another chip by now; then its reference and the grid value
    // belong to that one and stay untouched.
    if (parentSlot && parentSlot->chip == this) {
        parentSlot->chip = nullptr;
        // The grid says -1 wherever no chip is held; the move finder and the refill read it.
        if (FieldAssistant::main && FieldAssistant::main->field && parentSlot->slot)
            FieldAssistant::main->field->chips(parentSlot->slot->x, parentSlot->slot->y) = -1;
    }
    parentSlot = nullptr;
}

} // namespace Match3Engine
