#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/Waveform.h"

#include <functional>

namespace engine {

/// A sound: a WAV file, usually rendered from a recipe (docs/formats/sounds.md). A clip from a file holds its samples
/// only around its plays: they are read when it starts, and let go once it has been silent for a while or the clips
/// heard since need the room, so that of an hour's sounds only those of the moment stay in memory. A voice that plays
/// the samples holds on to them until it ends.
class AudioClip : public Resource {
public:
    /// Gives the file's bytes again; may throw.
    using Reader = std::function<std::string()>;

    /// The samples that clips from files keep at most, in bytes, unless the clip just started alone takes more.
    static constexpr size_t HeldBytes = size_t{8} << 20;
    /// A clip from a file that has not started for so many seconds lets go of its samples.
    static constexpr double IdleSeconds = 90;

    AudioClip() = default;
    /// Samples made in place, held for as long as the clip lives.
    explicit AudioClip(Waveform wave);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Checks the file now and reads its samples from `reader` whenever they are wanted; without a reader it keeps the
    /// file. Throws `Error` for what cannot be played.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, Reader reader);
    /// The same for a file held in memory.
    static std::shared_ptr<AudioClip> FromWav(std::string bytes);

    /// In seconds.
    float Length() const { return reader ? format.Seconds() : samples->Seconds(); }
    /// Reads the samples when they are not held, and counts the clip as started now.
    std::shared_ptr<const Waveform> Samples() const;
    /// Whether the samples are in memory.
    bool IsRead() const { return samples != nullptr || format.frames == 0; }

    /// What the clips from files hold of their samples just now.
    static size_t BytesHeld();

private:
    void LetGo() const;
    static void LetGoOfOthers(const AudioClip& wanted, double now);

    Reader reader;
    Waveform::WavFormat format;
    mutable std::shared_ptr<const Waveform> samples;
    mutable double startedAt = 0;
};

} // namespace engine
