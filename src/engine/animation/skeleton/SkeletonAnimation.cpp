/*
 * Writes the values of an animation at one moment into a pose. Each channel overwrites one
 * property of one bone, and what has no channel keeps the value it had.
 */
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace engine {

void SkeletonAnimation::Apply(float time, std::vector<BonePose>& pose) const
{
    // Spread channels run on the fraction played, so 0.5 seconds of 2 gives 0.25; an animation
    // without length counts as finished.
    const float progress = length > 0 ? time / length : 1;
    for (const Channel& channel : channels) {
        BonePose& bone = pose[channel.bone];
        const float at = channel.spread ? progress : time;
        switch (channel.property) {
        case Property::X: bone.shift.x = channel.curve.Evaluate(at); break;
        case Property::Y: bone.shift.y = channel.curve.Evaluate(at); break;
        case Property::Rotation: bone.turn = channel.curve.Evaluate(at); break;
        case Property::Scale: bone.scale = channel.curve.Evaluate(at); break;
        case Property::ScaleX: bone.stretch.x = channel.curve.Evaluate(at); break;
        case Property::ScaleY: bone.stretch.y = channel.curve.Evaluate(at); break;
        case Property::Alpha: bone.alpha = channel.curve.Evaluate(at); break;
        case Property::Color: bone.tint = channel.colors.Evaluate(at); break;
        case Property::Sprite:
            // The last cue in the list that has been reached wins; before any is reached the
            // picture stays unchanged. The pose points to the cue's name, so the animation must
            // outlive it.
            for (const Cue& cue : channel.pictures)
                if (cue.time <= at)
                    bone.picture = &cue.name;
            break;
        }
    }
}

} // namespace engine
