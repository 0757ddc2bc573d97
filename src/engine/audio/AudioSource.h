#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip of its own and any number of one-shots over it. Its state follows unscaled simulation time, so it
/// is the same with and without a device. While disabled or inactive it plays nothing.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Resumes the clip when it is paused, and otherwise starts it from the beginning. A clip whose file can no longer
    /// be read leaves it stopped.
    void Play();
    void Pause();
    /// Also ends the one-shots.
    void Stop();
    /// An empty clip is ignored, and so is one whose file can no longer be read.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);

    /// Whether the clip or a one-shot is running, muted or not.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlayTime() const;

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops the clip that was playing.
    void SetClip(Asset<AudioClip> value);
    float Volume() const { return volume; }
    /// Limited to 0..1. Like muting and pitch, it also affects the one-shots.
    void SetVolume(float value);
    bool IsMuted() const { return mute; }
    void SetMuted(bool value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loops() const { return loop; }
    void SetLoop(bool value);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool playOnEnable = false;

private:
    enum class State { Stopped, Playing, Paused };

    bool CanPlay() const { return IsEnabled() && !IsDestroyed() && Owner()->IsActive(); }
    float Loudness() const { return mute ? 0 : volume; }
    /// Seconds of sound played since `settledAt`.
    double Elapsed() const;
    bool IsClipRunning() const;
    /// Brings the positions up to now; needed before anything that changes how they advance.
    void Settle();
    /// The samples to play on the device, if there is one. False when the clip's file cannot be read: nothing
    /// plays then.
    static bool Fetch(const Asset<AudioClip>& sound, std::shared_ptr<const Waveform>& wave);
    void StartVoice(const Asset<AudioClip>& sound, std::shared_ptr<const Waveform> wave, bool oneShot, float scale);
    void StopVoices(bool oneShotsToo);
    void AdjustVoices();

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;

    State state = State::Stopped;
    double settledAt = 0;
    double position = 0;
    double oneShotsLeft = 0;
};

} // namespace engine
