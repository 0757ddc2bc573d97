/*
 * Outlines a pond cell with two tiles, the surface and the bed beneath it. DetectBorders needs the
 * slot set, and does nothing without it.
 */
#include "match3/elements/layers/Water.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/elements/layers/BorderedTile.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Water, Component);

void Water::Describe(TypeBuilder<Water>& type)
{
    ENGINE_REQUIRED(type, tile, tileWaterBottom);
}

void Water::DetectBorders()
{
    if (!slot)
        return;
    // Both tiles ask the same question of the field, so surface and bed agree on where the shore
    // runs.
    const auto isWater = [](Position at) { return FieldAssistant::main->GetWater(at.x, at.y); };
    tile->Outline(*slot, isWater);
    tileWaterBottom->Outline(*slot, isWater);
}

void Water::OnCreate()
{
    FieldAssistant::CacheItem(this);
}

void Water::OnDestroy()
{
    FieldAssistant::RemoveCachedItem(this);
}

} // namespace Match3Engine
