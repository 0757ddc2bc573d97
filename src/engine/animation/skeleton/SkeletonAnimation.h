#pragma once

#include <string>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/animation/skeleton/BonePose.h"
#include "engine/tween/Curve.h"

namespace engine {

/// One named motion of a skeleton: keys for its bones and slots, and the events that it raises.
struct SkeletonAnimation {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Color, Sprite };

    /// A name that holds from a moment on: an event or a picture.
    struct Cue {
        float time = 0;
        std::string name;
    };

    /// The keys of one property of one bone; which list is filled depends on the property.
    struct Channel {
        size_t bone = 0;
        Property property = Property::X;
        /// The keys lie between 0 and 1 and are spread over the whole animation; otherwise they are in seconds.
        bool spread = false;
        Curve curve;
        Gradient colors;
        std::vector<Cue> pictures;
    };

    /// Overwrites the keyed properties in `pose` with their values at `time`.
    void Apply(float time, std::vector<BonePose>& pose) const;

    std::string name;
    float length = 0;
    /// Seconds over which it fades in from the animation before it.
    float mix = 0;
    /// The skin in which it is shown; empty for the skeleton's own.
    std::string skin;
    std::vector<Channel> channels;
    /// In order of time.
    std::vector<Cue> events;
};

} // namespace engine
