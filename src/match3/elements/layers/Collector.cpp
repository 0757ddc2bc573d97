/*
 * Draws a scrolling line along the cells where items leave the board. SetSprite unpacks one number
 * into arrow, material and length, SetLength lays out the two end points, and Update moves the
 * texture.
 */
#include "match3/elements/layers/Collector.h"

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Collector, Immovable);

void Collector::Describe(TypeBuilder<Collector>& type)
{
    ENGINE_FIELDS(type, scrollSpeed);
    ENGINE_REQUIRED(type, materials, linerender, Art);
}

Ref<Chip> Collector::GetChip() const
{
    return slot->GetChip();
}

void Collector::SetSprite(int code)
{
    if (code <= 99)
        Art->SetActive(true);
    // Code 31 shows the arrow, takes the second material and is 3 long; code 120 leaves the arrow
    // as it was, takes the first and is 12 long.
    isBottomLine = code % 2 != 0;
    linerender->SetMaterial(materials.at(isBottomLine));
    SetLength(code / 10);
}

void Collector::SetLength(int len)
{
    // A line of an even length has its middle on a cell's edge.
    const float middle = len % 2 == 0 ? 0.5f : 0;
    // Length 3 runs from 1.5 to -1.5, length 2 from 1.5 to -0.5.
    linerender->points = {{middle + len / 2.f, 0, 0}, {middle - len / 2.f, 0, 0}};
}

void Collector::Update()
{
    linerender->OwnMaterial().offset = {Time::Now() * scrollSpeed, 0};
}

} // namespace Match3Engine
