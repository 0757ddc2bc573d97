/*
 * Throws a chip at a cell and decides on arrival, by what the cell then holds, whether the chip
 * recolours another or moves in itself. SetData aims the arc and books that arrival, and both
 * outcomes end by unlocking the cell.
 */
#include "match3/specials/effects/flights/ParabolaCurveFishFlyBomb.h"

#include "engine/reflect/Describe.h"
#include "match3/board/Constants.h"
#include "match3/board/art/ArtRootComponent.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

namespace Match3Engine {

ENGINE_TYPE(ParabolaCurveFishFlyBomb, ParabolaCurve);
ENGINE_TYPE(ParabolaCurveColorBottle, ParabolaCurve);
ENGINE_TYPE(ParabolaCurveFlowerbed, ParabolaCurve);

void ParabolaCurveFishFlyBomb::SetData(Ref<Slot> from, Ref<Slot> target, Ref<Chip> item, float flyDuration)
{
    slotFrom = from;
    slotTarget = target;
    chip = item;
    Aim(chip->Owner(), from->Owner(), target->Owner(), flyDuration);
    PlayFlightClip(chip->animController);
    ScheduleArrival();
}

void ParabolaCurveFishFlyBomb::destroyChip()
{
    start = false;
    if (const Ref<Chip> present = slotTarget->GetChip()) {
        if (logsRecolouring)
            engine::Log("{}flowerbed ChangeChipColorTo", Type().Name());
        // The thrown chip's id is the new colour. The change may yield no chip, and then there is
        // no landing to play.
        if (const Ref<Chip> recoloured = FieldAssistant::main->ChangeChipColorTo(present, chip->id))
            PlayLanding(*recoloured);
        chip->HideChip();
    } else {
        LogEmptyTarget();
        slotTarget->SetChip(chip);
        // Now a resident of the cell, the chip is put on the default layer, one step above the
        // default order.
        chip->artRootComponent->SetLayer(Constants::DEFAULT_RENDER_LAYER);
        chip->artRootComponent->SetOrderLayer(Constants::DEFAULT_RENDER_LAYER_ORDER + 1);
        PlayLanding(*chip);
        // Only the curve's object is removed here, because the chip stays on the board.
        engine::Destroy(Owner(), LingerTime);
    }
    slotTarget->locked = false;
}

} // namespace Match3Engine
