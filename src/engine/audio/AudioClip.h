#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/Waveform.h"

namespace engine {

/// A sound: a WAV file, usually rendered from a recipe (docs/formats/sounds.md).
class AudioClip : public Resource {
public:
    /// In seconds.
    float Length() const { return wave.Seconds(); }

    Waveform wave;
};

} // namespace engine
