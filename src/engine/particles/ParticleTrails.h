#pragma once

#include "engine/animation/Gradient.h"
#include "engine/base/Enum.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Curve.h"

namespace engine {

/// `Path`: each particle draws the way it came, head first. `Ribbon`: one band joins all particles, oldest first.
/// `Beam`: a band runs from each particle along its up axis, as long as the particle is high.
ENGINE_ENUM(TrailMode, None, Path, Ribbon, Beam);

/// The bands that the particles of a system draw. They take their width and colour from the particles.
struct ParticleTrails {
    static void Describe(TypeBuilder<ParticleTrails>& type);

    TrailMode mode = TrailMode::None;
    /// How many seconds back a path reaches.
    float time = 0.2f;
    /// Multiplies the particle's width, as does `widthOverTrail`.
    float width = 1;
    Curve widthOverTrail = Curve::Constant(1);
    Gradient colorOverTrail;
    Gradient colorOverLife;
    /// Stretched along the band; without one, the material's.
    Asset<Sprite> sprite;
    /// Without one, the system's.
    Asset<Material> material;
};

} // namespace engine
