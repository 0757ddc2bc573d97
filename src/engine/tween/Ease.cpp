/*
 * Computes eases from ten basic shapes. Evaluate settles the ends, Step and Linear first, then
 * splits the position of the ease in its enum into a family and a side. Only the In shapes have
 * formulas in EaseIn; Out and InOut are mirrored from them. The order of Family and Side must
 * therefore match that of Ease.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// In the order of `Ease`, which lists each family as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SidesPerFamily = 3;

constexpr float Pi = std::numbers::pi_v<float>;
/// Overshoots by a tenth of the way.
constexpr float BackOvershoot = 1.70158f;
// The share of the whole time that one swing takes.
constexpr float ElasticPeriod = 0.3f;

/// Four parabolas, each hop a quarter as high as the one before.
float BounceOut(float t)
{
    // The hops touch 1 at x = 1, 2, 2.5 and 2.75, the last of which is t = 1.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1)
        return hop(0, 0);
    if (x < 2)
        return hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

float EaseIn(Family family, float t)
{
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
    case Family::Back: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Settled here because the formulas can miss the ends: Expo would give 1/1024 at 0.
    if (t >= 1)
        return 1;
    if (t <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return t;

    // OutQuad is 4 places after InSine: 4 / 3 = 1 is Quad and 4 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / SidesPerFamily);
    const auto side = static_cast<Side>(index % SidesPerFamily);
    if (side == Side::In)
        return EaseIn(family, t);
    if (side == Side::Out)
        return 1 - EaseIn(family, 1 - t);
    // InOutQuad at 0.75 is 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace engine
