#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A piece of gold on its way to the goal.
class NuggetCollect : public Component {
public:
    static void Describe(TypeBuilder<NuggetCollect>& type);

    void SetSkin(int skinId);

private:
    std::vector<Asset<engine::Sprite>> nuggetSprites;
    Ref<engine::SpriteRenderer> sr;
};

} // namespace Match3Engine
