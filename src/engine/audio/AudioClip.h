#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/Waveform.h"

namespace engine {

/// A sound: a WAV file, usually rendered from a recipe (docs/formats/sounds.md). A clip from a file reads its samples
/// when it first plays, so that of a scene's music only the track that plays is read whole.
class AudioClip : public Resource {
public:
    AudioClip() = default;
    explicit AudioClip(Waveform wave) : wave(std::move(wave)) {}
    /// Checks the file now and keeps it until its samples are wanted. Throws `Error` for what cannot be played.
    static std::shared_ptr<AudioClip> FromWav(std::string bytes);

    /// In seconds.
    float Length() const { return file.empty() ? wave.Seconds() : format.Seconds(); }
    /// Reads the samples the first time.
    const Waveform& Wave() const;
    bool IsRead() const { return file.empty(); }

private:
    mutable Waveform wave;
    mutable std::string file;
    Waveform::WavFormat format;
};

} // namespace engine
