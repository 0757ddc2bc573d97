/*
 * Pays out one goal item per accepted hit and frees its cell when the last level is gone.
 */
#include "match3/elements/blocks/Bottle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotGravity.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Bottle, Block);

void Bottle::Describe(TypeBuilder<Bottle>& type)
{
    ENGINE_REQUIRED(type, collectTemplateName);
}

void Bottle::Initialize()
{
    OccupyCell();
    sr = GetComponentInChildren<SpriteRenderer>();
}

void Bottle::TryCrush()
{
    // The level is tested first, so an empty bottle does not use up the event. `TakeEvent` then
    // lets one board event cost one level at most, however many hits it brings.
    if (level < 1 || !TakeEvent())
        return;
    ElementKit::ShowEffect(*this, Constants::BOTTLE_CRUSH_EFFECT);
    ElementKit::PlaySound(Constants::BOTTLE_CRUSH_SOUND);
    GetComponent<ClipPlayer>()->Play(Constants::BOTTLE_CRUSH_ANIM);
    ElementKit::Collect(
        *this, {.id = ChipType::GoldFromNugget, .punchDir = {3, 4, 0}, .upScale = 2, .mouldName = collectTemplateName});
    LoseLevel();
    if (level > 0)
        return;
    // The cell must let chips through again before `Reshading` works out the gravity shadows anew.
    slot->gravity = true;
    SlotGravity::Reshading();
    Destroy(Owner());
}

} // namespace Match3Engine
