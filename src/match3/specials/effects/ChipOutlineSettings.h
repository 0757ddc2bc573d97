#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class ChildRayColor;

/// Recolours a chip's outline by chip colour. A colour beyond the tables changes nothing.
class ChipOutlineSettings : public Component {
public:
    static void Describe(TypeBuilder<ChipOutlineSettings>& type);

    void InitColor(int color);

    Ref<engine::SpriteRenderer> OutlineSr;
    std::vector<Asset<engine::Sprite>> outlineSprites;
    Asset<ChildRayColor> ChipOutlineColor;
};

} // namespace Match3Engine
