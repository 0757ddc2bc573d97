#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/particles/Range.h"
#include "engine/tween/Curve.h"

namespace engine {

/// When a particle system emits, and how its particles start, move and change. Lengths are in units, times in seconds
/// and angles in degrees, anticlockwise from the right. See docs/formats/particles.md.
struct ParticleSettings {
    /// The length of one round of emission, which begins after `delay`.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    /// Starts as if it had been running for a whole lifetime.
    bool prewarm = false;
    /// Particles at the start of each round.
    int burst = 0;
    /// Further bursts in each round, as (time, count).
    std::vector<Vec2> bursts;
    /// Particles per second.
    float rate = 0;
    /// Particles stay where they were born when the object moves on.
    bool worldSpace = false;

    /// Particles start within `box`, `radius` further along their direction, which lies in a fan of `spread` about
    /// `angle`.
    Vec2 box{0};
    Range radius;
    float angle = 90;
    float spread = 360;

    Range lifetime = 1;
    Range speed;
    Range size = 1;
    /// Multiplies the width and the height.
    Vec2 aspect{1};
    Range rotation;
    /// Degrees per second.
    Range spin;
    /// The start colour; where `colors` is given, it multiplies a random one of them.
    Color color;
    std::vector<Color> colors;

    /// Downward acceleration.
    float gravity = 0;
    /// The rate per second at which speed dies away.
    float drag = 0;
    /// Width of a gentle drift from side to side, as of snow.
    float sway = 0;
    /// Flips per second, as of paper.
    float flutter = 0;
    /// Above 0 the picture points along the motion and grows by this share of its width per unit of speed.
    float stretch = 0;

    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    /// Added degrees.
    Curve rotationOverLife;
    Gradient colorOverLife;
};

} // namespace engine
