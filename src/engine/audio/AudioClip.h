#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/Waveform.h"

#include <functional>

namespace engine {

class FrameHook;

/// A sound: a WAV file, usually rendered from a recipe (docs/formats/sounds.md). A clip from a file holds its samples
/// only around its plays: they are read when it starts, and let go once it has been silent for a while or the clips
/// heard since need the room, so that of an hour's sounds only those of the moment stay in memory. A voice that plays
/// the samples holds on to them until it ends, and the clip plays those again rather than read a second copy.
class AudioClip : public Resource {
public:
    /// Gives the file's bytes again; may throw.
    using Reader = std::function<std::string()>;

    /// The samples that clips from files keep at most, in bytes, unless the clip just started alone takes more.
    static constexpr size_t HeldBytes = size_t{8} << 20;
    /// A clip from a file that has not started for so many seconds lets go of its samples.
    static constexpr double IdleSeconds = 90;

    /// No samples at all.
    AudioClip();
    /// Samples made in place, held for as long as the clip lives.
    explicit AudioClip(Waveform wave);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Checks the file now and reads its samples from `reader` whenever they are wanted; without a reader it keeps the
    /// file. Throws `Error` for what cannot be played. `fileName` names the file when it can no longer be read.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, Reader reader, std::string fileName = {});
    /// The same for a file held in memory.
    static std::shared_ptr<AudioClip> FromWav(std::string bytes);

    /// In seconds: of the samples read last, which are those that play.
    float Length() const { return reader ? format.Seconds() : samples->Seconds(); }
    /// Reads the samples when neither the clip nor a voice holds them, and counts the clip as started now. Null when
    /// the file can no longer be read: that is logged once, and nothing should play.
    std::shared_ptr<const Waveform> Samples() const;
    /// Whether the samples are in memory, in the clip or in a voice that plays them.
    bool IsRead() const { return samples != nullptr || !heard.expired() || format.frames == 0; }

    /// What the samples of clips from files take just now, in the clips and in the voices that play them.
    static size_t BytesHeld();

private:
    /// Lets go of the samples of clips that have been silent for long, also while nothing starts.
    static const FrameHook idleCheck;

    static void LetGoOfIdle(const AudioClip* wanted, double now);
    void LetGo() const;
    static void LetGoOfOthers(const AudioClip& wanted, double now);
    std::shared_ptr<const Waveform> Read() const;

    Reader reader;
    std::string fileName;
    mutable Waveform::WavFormat format;
    mutable std::shared_ptr<const Waveform> samples;
    /// The samples read last, for as long as a voice plays them.
    mutable std::weak_ptr<const Waveform> heard;
    mutable double startedAt = 0;
    mutable bool toldUnreadable = false;
};

} // namespace engine
