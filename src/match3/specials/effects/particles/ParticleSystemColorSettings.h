#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class ChildRayColor;

/// Recolours a sprite and some particle systems by chip colour. A colour beyond the tables changes nothing.
class ParticleSystemColorSettings : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystemColorSettings>& type);

    void InitSrColor(int color);
    void InitPSColor(int color);

    Ref<engine::SpriteRenderer> Sr;
    std::vector<Asset<engine::Sprite>> sprites;
    std::vector<Ref<engine::ParticleSystem>> PSs;
    Asset<ChildRayColor> arryColor;
};

} // namespace Match3Engine
