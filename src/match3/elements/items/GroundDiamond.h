#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

/// A diamond on its way from the soil to the goal panel.
class GroundDiamond : public Component {
public:
    static void Describe(TypeBuilder<GroundDiamond>& type);

    void SetSkin(int skinId);

    Ref<engine::SpriteRenderer> sr;
    Ref<engine::ClipPlayer> anim;

private:
    std::vector<Asset<engine::Sprite>> diamondSprites;
};

} // namespace Match3Engine
