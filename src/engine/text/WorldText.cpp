/*
 * Draws a text block among world objects by laying it out in pixels, 100 to the unit, and scaling
 * the result down into the object's space.
 */
#include "engine/text/WorldText.h"

#include "engine/text/DescribeText.h"

namespace engine {
namespace {

constexpr float PixelsPerUnit = 100;

} // namespace

ENGINE_TYPE(WorldText, Renderer);

void WorldText::Describe(TypeBuilder<WorldText>& type)
{
    DescribeText(type);
    ENGINE_FIELDS(type, color, size);
    type.Alias("alpha", &WorldText::Alpha, &WorldText::SetAlpha);
}

void WorldText::Draw(DrawList& list)
{
    const Mat4 pixelsToLocal(glm::mat3(1 / PixelsPerUnit));
    DrawText(list, Owner()->WorldMatrix() * pixelsToLocal, {.tint = color, .material = SharedMaterial().get()});
}

Rect WorldText::TextBox() const
{
    // A size of 2 by 1 units gives corners at (-100, -50) and (100, 50).
    return Rect::FromCorners(-size * PixelsPerUnit / 2.f, size * PixelsPerUnit / 2.f);
}

} // namespace engine
