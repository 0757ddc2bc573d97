/*
 * Ties a goal item to the `Chip` on the same object. `OnCreate` finds the chip, locks it against
 * replacement and enters the item in the `FieldAssistant` cache; `OnDestroy` takes it out again.
 */
#include "match3/elements/ChipElement.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/specials/effects/ChipAnimations.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ChipElement, Collectible);

void ChipElement::Describe(TypeBuilder<ChipElement>& type)
{
    ENGINE_FIELDS(type, Sr);
}

void ChipElement::SetMatching(bool value)
{
    if (value == _matching)
        return;
    _matching = value;
    // The chip carries the same flag, so both must change together through this setter.
    chip->matching = value;
}

void ChipElement::DestoryNow()
{
    CellKit::TakeOff(chip);
}

void ChipElement::OnCreate()
{
    if (!Sr)
        Sr = GetComponentInChildren<SpriteRenderer>();
    chip = GetComponent<Chip>();
    cId = chip->id;
    chip->SetLockReplace(true);
    FieldAssistant::CacheItem(this);
}

void ChipElement::OnDestroy()
{
    // Clears the flag first, or the session would go on waiting for an element that is gone.
    SetMatching(false);
    FieldAssistant::RemoveCachedItem(this);
}

bool ChipElement::SurvivesDestruction()
{
    if (!chip->LockDestroy())
        return false;
    // Takes back the mark of a destruction under way, so that the chip counts as intact again.
    chip->destroing = false;
    return true;
}

void ChipElement::MakeFriable()
{
    chip->friable = true;
    chip->SetLockMatch(true);
}

void ChipElement::QueueIdleClip()
{
    chip->animations->PlayIdleAnimation(chip->animController, true);
}

} // namespace Match3Engine
