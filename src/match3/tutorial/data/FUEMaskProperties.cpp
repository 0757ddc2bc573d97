/*
 * Lists the mask's reflected fields and makes copies whose border can differ from the asset's.
 */
#include "match3/tutorial/data/FUEMaskProperties.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

using namespace engine;

namespace Match3Engine {

void FUEMaskProperties::Describe(TypeBuilder<FUEMaskProperties>& type)
{
    ENGINE_FIELDS(type, isOn, sprite, position, size, slice, pivot, scale, additionalScale, flipXY, mirrorX, mirrorY,
                  opacity);
}

FUEMaskProperties FUEMaskProperties::Copy() const
{
    FUEMaskProperties copy = *this;
    if (IsSliced() && sprite) {
        // The border is written to a duplicate, because writing it through the shared handle would
        // alter the step's own sprite as well.
        copy.sprite = sprite->Copy();
        copy.sprite->border = {slice.x, slice.y, slice.z, slice.w};
    }
    return copy;
}

} // namespace Match3Engine
