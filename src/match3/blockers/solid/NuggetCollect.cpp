/*
 * Shows a nugget in a chosen skin by handing the required sprite list and the skin number to
 * `ElementKit::ArtAt` and putting the result on the renderer.
 */
#include "match3/blockers/solid/NuggetCollect.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(NuggetCollect, Component);

void NuggetCollect::Describe(TypeBuilder<NuggetCollect>& type)
{
    ENGINE_REQUIRED(type, nuggetSprites, sr);
}

void NuggetCollect::SetSkin(int skinId)
{
    sr->sprite = ElementKit::ArtAt(nuggetSprites, skinId);
}

} // namespace Match3Engine
