/*
 * Carries a bubble to a cell and gives it to whatever chip is there on arrival. SetData aims the
 * shared arc and books the arrival, which settles the bubble and then unlocks the cell.
 */
#include "match3/specials/effects/flights/ParabolaCurveBubble.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/covers/BubbleAbility.h"
#include "match3/specials/effects/AnimationExtension.h"

namespace Match3Engine {

ENGINE_TYPE(ParabolaCurveBubble, ParabolaCurve);

void ParabolaCurveBubble::SetData(Ref<Slot> from, Ref<Slot> target, Ref<BubbleAbility> item, float flyDuration)
{
    slotFrom = from;
    slotTarget = target;
    bubbleAbility = item;
    Aim(item->Owner(), from->Owner(), target->Owner(), flyDuration);
    PlayFlightClip(item->GetComponentInChildren<engine::ClipPlayer>());
    ScheduleArrival();
}

void ParabolaCurveBubble::destroyChip()
{
    // Without this the fixed steps would go on pulling the item past its target while its object
    // lingers.
    start = false;
    // The chip is looked up only now, since the cell may have changed during the flight.
    if (const Ref<Chip> chip = slotTarget->GetChip()) {
        chip->AddAbility(bubbleAbility, true);
        bubbleAbility->SetChip(chip);
        PlayLanding(*chip);
        engine::Destroy(Owner(), LingerTime);
    } else {
        LogEmptyTarget();
        AnimationExtension::PlayAnimation(bubbleAbility->GetComponentInChildren<engine::ClipPlayer>(), LandingClip);
        // With no chip to hold it, the bubble itself goes, not just the thrower's object.
        engine::Destroy(bubbleAbility->Owner(), LingerTime);
    }
    slotTarget->locked = false;
}

} // namespace Match3Engine
