/*
 * Moves a chip from an entry portal's cell to the cell of its partner. `MainRoutine` waits until
 * the session allows gravity, asks `CanTeleport`, and then either awaits `TeleportChip` or lets a
 * frame pass. A teleport keeps both slots and the chip locked while it runs, and `_workChipDef`
 * remembers which ability has to come off the chip again. Destroying the portal sets `_workDone`,
 * the condition that ends the loop.
 */
#include "match3/blockers/conveyors/Portal.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/FullLockAbility.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/effects/AnimationExtension.h"
#include "match3/specials/effects/ChipAnimations.h"

using namespace engine;

namespace Match3Engine {

namespace {

// The template's children.
constexpr int RingChild = 0;
constexpr int EntryEffectChild = 2;
constexpr int ExitEffectChild = 3;

} // namespace

ENGINE_TYPE(Portal, Immovable);

void Portal::Describe(TypeBuilder<Portal>& type)
{
    ENGINE_REQUIRED(type, sprites);
}

Ref<Chip> Portal::GetChip() const
{
    return slot->GetChip();
}

void Portal::Initialize()
{
    // The sign alone decides: -3 makes an entry, while 3 and also 0 make an exit.
    isInput = id < 0;
    Owner()->Child(isInput ? EntryEffectChild : ExitEffectChild)->SetActive(true);
    if (isInput)
        return FieldAssistant::CacheItem(this);

    // Only an exit gets here. Its ring takes sprite 0 and the ring's three parts take sprites 1 to
    // 3, so `at` throws if fewer than four are set.
    Owner()->SetLocalAngle(180);
    const Ref<SceneObject> ring = Owner()->Child(RingChild);
    ring->GetComponent<SpriteRenderer>()->sprite = sprites.at(0);
    for (int part = 0; part < 3; ++part)
        ring->Child(part)->GetComponent<SpriteRenderer>()->sprite = sprites.at(part + 1);
}

void Portal::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
    _workChipDef.clear();
    _workDone = true;
}

Routine Portal::MainRoutine()
{
    while (!_workDone) {
        co_await Until([] { return SessionAssistant::main->CanIGravity(); });
        if (CanTeleport())
            co_await TeleportChip();
        else
            co_await NextFrame();
    }
}

bool Portal::CanTeleport() const
{
    const Ref<Chip> chip = GetChip();
    // Without a partner or a chip there is nothing to send, and a chip that is busy with a match,
    // a move or a powerup has to finish that first.
    if (!Connected || !chip || chip->collapseToPowerup || chip->matching || chip->move || chip->pathing)
        return false;
    return ChipGravityUnlocked(chip) && SlotGravityUnlocked(slot) && !Connected->GetChip() &&
           SlotGravityUnlocked(Connected->slot);
}

Routine Portal::TeleportChip()
{
    const Ref<Slot> exit = Connected->slot;
    const Ref<Chip> chip = GetChip();
    // From here on both slots fail `SlotGravityUnlocked`, so `CanTeleport` refuses either cell
    // until the two flags are cleared at the end.
    slot->locked = exit->locked = true;
    LockChip(chip);
    const bool animated = bool(chip->childAnimController);
    if (animated)
        AnimationExtension::PlayAnimation(chip->animController, "PortalIn");
    else
        Log("warn tp: childAnimController =null chipname = {}", chip->Name());
    Flash();
    co_await Seconds(0.02f);
    Connected->Flash();
    co_await Seconds(0.0167f);

    // The chip may be destroyed during the waits, so it is checked again here and after the next
    // one.
    if (chip) {
        if (animated)
            AnimationExtension::PlayAnimation(chip->animController, "PortalOut");
        chip->SetWorldPosition(exit->WorldPosition());
        exit->SetChip(chip);
        co_await Seconds(0.02f);
        if (chip && animated && chip->animations)
            chip->animations->PlayIdleAnimation(chip->childAnimController);
    } else {
        Log(" 写个bug给你看");
    }
    UnlockChip(chip);
    slot->locked = exit->locked = false;
}

void Portal::Flash() const
{
    GetComponent<ClipPlayer>()->Play("PortalFlash");
}

void Portal::LockChip(Ref<Chip> chip)
{
    _workChipDef[chip] = ContentAssistant::main->GetItem<FullLockAbility>("FullLockAbility");
    chip->AddAbility(_workChipDef[chip]);
}

void Portal::UnlockChip(Ref<Chip> chip)
{
    // The entry leaves the map even if the chip is gone; the ability is taken off and destroyed
    // only for a chip that still exists.
    const auto entry = _workChipDef.extract(chip);
    if (!entry || !chip)
        return;
    chip->RemoveAbility(entry.mapped());
    Destroy(entry.mapped()->Owner());
}

bool Portal::SlotGravityUnlocked(Ref<Slot> checkedSlot)
{
    return !checkedSlot->locked && checkedSlot->gravity && !checkedSlot->LockGravity();
}

bool Portal::ChipGravityUnlocked(Ref<Chip> checkedChip)
{
    return !checkedChip->LockGravity();
}

} // namespace Match3Engine
