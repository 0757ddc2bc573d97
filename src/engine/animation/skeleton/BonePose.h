#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

/// Where animations have put one bone, and how its slot looks.
struct BonePose {
    /// Blends into another pose; the picture changes at once.
    void MoveTowards(const BonePose& target, float weight)
    {
        shift = Mix(shift, target.shift, weight);
        // The short way round, so that a bone that has spun does not unwind.
        turn = target.turn - (Repeat(target.turn - turn + 180, 360) - 180) * (1 - weight);
        scale = Mix(scale, target.scale, weight);
        stretch = Mix(stretch, target.stretch, weight);
        alpha = Mix(alpha, target.alpha, weight);
        tint = Mix(tint, target.tint, weight);
        picture = target.picture;
    }

    /// Shift, turn (degrees, anticlockwise), scale and stretch are relative to the set-up pose.
    Vec2 shift{0};
    float turn = 0;
    float scale = 1;
    Vec2 stretch{1};
    /// Fades the slot and the slots of all bones below it.
    float alpha = 1;
    Color tint;
    /// The name of the picture shown instead of the slot's own, if any. It belongs to the animation.
    const std::string* picture = nullptr;
};

} // namespace engine
