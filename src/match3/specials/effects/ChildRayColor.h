#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A table of tints, mostly by chip colour.
class ChildRayColor : public engine::Resource {
public:
    static void Describe(TypeBuilder<ChildRayColor>& type);

    /// By chip colour, where "none" counts as the first.
    std::optional<Color> ColorOf(int color) const;
    /// Shows the sprite of a chip colour in its tint. A colour beyond either table changes nothing.
    void Paint(engine::SpriteRenderer& renderer, const std::vector<Asset<engine::Sprite>>& sprites, int color) const;

    std::vector<Color> RayColor;
};

} // namespace Match3Engine
