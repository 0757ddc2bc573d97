/*
 * Colours a chip's outline: InitColor hands the renderer, the sprite table and the colour to the
 * ChipOutlineColor asset, which does the painting, so this component keeps no record of the
 * current colour.
 */
#include "match3/specials/effects/ChipOutlineSettings.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/ChildRayColor.h"

namespace Match3Engine {

ENGINE_TYPE(ChipOutlineSettings, Component);

void ChipOutlineSettings::Describe(TypeBuilder<ChipOutlineSettings>& type)
{
    ENGINE_REQUIRED(type, OutlineSr, outlineSprites, ChipOutlineColor);
}

void ChipOutlineSettings::InitColor(int color)
{
    ChipOutlineColor->Paint(*OutlineSr, outlineSprites, color);
}

} // namespace Match3Engine
