#pragma once

#include "engine/assets/Assets.h"
#include "engine/tween/AnimatedProperty.h"
#include "engine/tween/Curve.h"

namespace engine {

/// A keyframed animation of an object tree. An `Asset<Clip>` field names one as "file#Name", and `Name()` gives "Name".
class Clip : public Resource {
public:
    struct Track {
        /// A value that is set when its time comes: a sprite, a switch.
        struct Step {
            float time;
            Json value;
        };

        AnimatedValue ValueAt(float time) const;

        AnimatedProperty property;
        /// One for each channel, in seconds; none when the track has steps.
        std::vector<Curve> curves;
        std::vector<Step> steps;
    };

    /// A call of a described method on the components of the player's object.
    struct Call {
        float time;
        std::string method;
        Json argument;
    };

    /// Problems go to the context, and the faulty track or event is left out.
    static Asset<Clip> Read(std::string name, const Json& json, ReadContext& context);

    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// Ordered by time.
    std::vector<Call> events;
};

} // namespace engine
