#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class ChildRayColor;

/// Tints the stripes of both halves of a ray, and its stars, for a chip colour.
class RayStrippedSettings : public Component {
public:
    static void Describe(TypeBuilder<RayStrippedSettings>& type);

    /// -1 counts as the first colour. What lies beyond the tables keeps its tint.
    void InitColor(int color) const;

    std::vector<Ref<engine::SpriteRenderer>> ChildRaySr, ChildRaySr2;
    /// By chip colour, a tint for each stripe.
    std::vector<Asset<ChildRayColor>> ChildRays;
    Ref<engine::ParticleSystem> PsStar;
};

} // namespace Match3Engine
