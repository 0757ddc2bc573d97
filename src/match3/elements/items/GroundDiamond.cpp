/*
 * Dresses a diamond by its skin number, which sets both the picture and the drawing order.
 */
#include "match3/elements/items/GroundDiamond.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(GroundDiamond, Component);

void GroundDiamond::Describe(TypeBuilder<GroundDiamond>& type)
{
    ENGINE_REQUIRED(type, diamondSprites, sr, anim);
}

void GroundDiamond::SetSkin(int skinId)
{
    sr->sprite = ElementKit::ArtAt(diamondSprites, skinId);
    // Works from the present order, so calls add up: from 10, skin 2 gives 8, then 6.
    sr->SetSortingOrder(sr->SortingOrder() - skinId);
}

} // namespace Match3Engine
