/*
 * Supplies the regrowing tree's part of the shared throwing round: its animation codes, the bare
 * tree and the flight of one chip in the tree's colour. `Hit` counts the hits and its round calls
 * back into `ShowBare` and `Throw`.
 */
#include "match3/blockers/throwers/DisActiveRopesImpl.h"

#include "engine/graphics/SpriteRenderer.h"
#include "match3/blockers/throwers/Flowerbed.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/effects/flights/ParabolaCurveFishFlyBomb.h"

using namespace engine;

namespace Match3Engine {

// The first hit leaves level 2 and plays code 5, the next ones 6 and 7.
DisActiveRopesImpl::DisActiveRopesImpl()
    : RegrowingThrow({.byLevel = {7, 6, 5}, .throwing = 8, .emptied = 0, .regrown = 1})
{
}

void DisActiveRopesImpl::TryCrush(Ref<Flowerbed> context)
{
    Hit(context);
}

void DisActiveRopesImpl::ShowBare(Ref<ThrowingBlock> context, bool bare)
{
    context.As<Flowerbed>()->TreeSpriteEmpty->Owner()->SetActive(bare);
}

void DisActiveRopesImpl::Throw(Ref<ThrowingBlock> context, Ref<Slot> target, int left, int order)
{
    const Ref<Slot> home = context->slot;
    // With three to throw, `left` runs 3, 2, 1 and the chips start from markers 2, 1 and 0.
    const Vec3 start = context->chipSlots.at(left - 1)->WorldPosition();
    const Ref<Chip> chip = FieldAssistant::main->GetNewSimpleChip(home->x, home->y, start, context->id, 0, 0, true);
    chip->Owner()->SetLocalScale(Vec3(0.3f));
    // The chip grows from 0.3 to full size in the first quarter of its flight, 0.3 seconds.
    AnimationAssistant::main->DoScale(chip->Owner(), 1, FlightSeconds / 4);
    chip->setSortingLayerName("Particles", order);

    const auto flight = AttachFlight(context, chip->Owner(), chip->artRoot)->GetComponent<ParabolaCurveFlowerbed>();
    flight->SetData(home, target, chip, FlightSeconds);
    flight->start = true;
}

} // namespace Match3Engine
