/*
 * Keeps a source's playback as numbers on the unscaled clock and mirrors it in voices of the
 * device's mixer. `position` and `oneShotsLeft` hold as of `settledAt`; `IsPlaying` and `PlayTime`
 * reckon from there with `Elapsed`, and `Settle` folds that time in. Without a device the same
 * numbers advance and the orders to the mixer are skipped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Above zero because sound time advances by the pitch: at 0 a clip or one-shot would never end.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 8;

} // namespace

ENGINE_TYPE(AudioSource, Component);

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    ENGINE_FIELDS(type, clip, playOnEnable);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Property("mute", &AudioSource::IsMuted, &AudioSource::SetMuted);
    type.Property("loop", &AudioSource::Loops, &AudioSource::SetLoop);
    ENGINE_METHODS(type, Play, Pause, Stop);
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::Play()
{
    if (!clip || !CanPlay())
        return;
    // Settling leaves a paused position alone, so that only a pause resumes midway; a clip still
    // playing starts over.
    Settle();
    if (state != State::Paused)
        position = 0;
    StopVoices(false);
    std::shared_ptr<const Waveform> wave;
    if (!Fetch(clip, wave)) {
        state = State::Stopped;
        position = 0;
        return;
    }
    state = State::Playing;
    StartVoice(clip, std::move(wave), false, 1);
}

void AudioSource::Pause()
{
    Settle();
    if (state == State::Playing)
        state = State::Paused;
    StopVoices(false);
}

void AudioSource::Stop()
{
    state = State::Stopped;
    position = oneShotsLeft = 0;
    StopVoices(true);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale)
{
    if (!shot || !CanPlay())
        return;
    Settle();
    std::shared_ptr<const Waveform> wave;
    if (!Fetch(shot, wave))
        return;
    // Counted in seconds of sound, so at pitch 2 a 3 s shot is over after 1.5 s. Shots overlap
    // rather than queue: with 2 s left, a new 0.5 s shot leaves it at 2.
    oneShotsLeft = std::max<double>(oneShotsLeft, shot->Length());
    StartVoice(shot, std::move(wave), true, volumeScale);
}

bool AudioSource::IsPlaying() const
{
    return IsClipRunning() || Elapsed() < oneShotsLeft;
}

float AudioSource::PlayTime() const
{
    if (IsClipRunning())
        return static_cast<float>(std::fmod(position + Elapsed(), clip->Length()));
    return state == State::Paused ? static_cast<float>(position) : 0;
}

void AudioSource::SetClip(Asset<AudioClip> value)
{
    clip = std::move(value);
    // An empty value must not leave the state at `Playing`, where `IsClipRunning` reads the clip's
    // length.
    state = State::Stopped;
    StopVoices(false);
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    AdjustVoices();
}

void AudioSource::SetMuted(bool value)
{
    mute = value;
    AdjustVoices();
}

void AudioSource::SetPitch(float value)
{
    Settle();
    pitch = std::clamp(value, LowestPitch, HighestPitch);
    AdjustVoices();
}

void AudioSource::SetLoop(bool value)
{
    // The time so far must be wrapped under the old setting. A looping 2 s clip begun 5 s ago is
    // at 1 s; unsettled, switching the loop off would compare 5 with 2 and end it at once.
    Settle();
    loop = value;
    AdjustVoices();
}

double AudioSource::Elapsed() const
{
    return (Time::UnscaledNow() - settledAt) * pitch;
}

bool AudioSource::IsClipRunning() const
{
    // A looping clip of length 0 would otherwise run forever, and `PlayTime` would divide by zero.
    return state == State::Playing && clip->Length() > 0 && (loop || position + Elapsed() < clip->Length());
}

void AudioSource::Settle()
{
    if (state == State::Playing && !IsClipRunning())
        state = State::Stopped;
    position = PlayTime();
    oneShotsLeft = std::max(0.0, oneShotsLeft - Elapsed());
    // Moves last, since both lines above still measure from the old moment.
    settledAt = Time::UnscaledNow();
}

bool AudioSource::Fetch(const Asset<AudioClip>& sound, std::shared_ptr<const Waveform>& wave)
{
    // Without a device nothing is read, and everything plays silently.
    if (!AudioDevice::Output())
        return true;
    wave = sound->Samples();
    return wave != nullptr;
}

void AudioSource::StartVoice(const Asset<AudioClip>& sound, std::shared_ptr<const Waveform> wave, bool oneShot,
                             float scale)
{
    // Noted before the device is looked at, so the list is the same without one.
    if (Loudness() * scale > 0)
        PlayedSounds::Add(sound->Name());
    if (VoiceMixer* mixer = AudioDevice::Output(); mixer && wave) {
        mixer->Start({.owner = this,
                      .wave = std::move(wave),
                      .oneShot = oneShot,
                      .loop = loop && !oneShot,
                      .seconds = oneShot ? 0 : position,
                      .scale = scale,
                      .volume = Loudness(),
                      .pitch = pitch});
    }
}

void AudioSource::StopVoices(bool oneShotsToo)
{
    if (VoiceMixer* mixer = AudioDevice::Output())
        mixer->Stop(this, oneShotsToo);
}

void AudioSource::AdjustVoices()
{
    if (VoiceMixer* mixer = AudioDevice::Output())
        mixer->Adjust(this, Loudness(), pitch, loop);
}

} // namespace engine
