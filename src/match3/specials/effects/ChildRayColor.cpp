/*
 * Looks up tints by colour number and can apply one to a renderer together with the matching
 * sprite.
 */
#include "match3/specials/effects/ChildRayColor.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ChildRayColor, engine::Resource);

void ChildRayColor::Describe(TypeBuilder<ChildRayColor>& type)
{
    ENGINE_FIELDS(type, RayColor);
}

std::optional<Color> ChildRayColor::ColorOf(int color) const
{
    // A negative number becomes 0, so -1 gives the first tint. An empty table gives no colour.
    const size_t index = std::max(color, 0);
    return index < RayColor.size() ? std::optional(RayColor[index]) : std::nullopt;
}

void ChildRayColor::Paint(engine::SpriteRenderer& renderer, const std::vector<Asset<engine::Sprite>>& sprites,
                          int color) const
{
    const size_t index = std::max(color, 0);
    // Both tables are checked before either write, so sprite and tint change together or not at
    // all.
    if (index >= sprites.size() || index >= RayColor.size())
        return;
    renderer.sprite = sprites[index];
    renderer.color = RayColor[index];
}

} // namespace Match3Engine
