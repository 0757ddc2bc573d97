/*
 * Mixes voices by resampling each into a float sum, which is limited and rounded only at the end.
 * Orders merely change the list of voices under the mutex; `Render` then moves levels and
 * positions on, and drops voices that have ended or faded out.
 */
#include "engine/audio/VoiceMixer.h"

#include "engine/audio/Waveform.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

// The change per output sample: 0 to 1 takes about 353 samples, or 8 ms.
constexpr float LevelStep = 1 / (0.008f * VoiceMixer::Rate);
constexpr float FullScale = 32767;
constexpr float Knee = 0.7f;

/// Leaves ordinary levels alone and bends a pile of explosions below full scale.
float Limited(float sample)
{
    // A sample of 1.0 exceeds the knee by 0.3 and comes out as 0.7 + 0.3 * tanh(1), about 0.93.
    const float excess = std::abs(sample) - Knee;
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

} // namespace

void VoiceMixer::Start(Voice voice)
{
    // `Add` could not wrap a loop around zero samples.
    if (voice.wave->samples.empty())
        return;
    const std::lock_guard lock(mutex);
    if (voices.size() >= MaxVoices) {
        // Voices stand in starting order, so the first one-shot is the oldest. Clips of an owner's
        // own are not cut for room; if there are only those, the list outgrows `MaxVoices`.
        const auto oldest = std::ranges::find_if(voices, [](const Playing& other) { return other.voice.oneShot; });
        if (oldest != voices.end())
            voices.erase(oldest);
    }
    // Starting midway, as after a pause, could jump from silence to a loud sample, so it fades in.
    const float level = voice.seconds > 0 ? 0 : voice.volume;
    voices.push_back({std::move(voice), level});
}

void VoiceMixer::Adjust(const void* owner, float volume, float pitch, bool loop)
{
    const std::lock_guard lock(mutex);
    for (Playing& playing : voices) {
        if (playing.voice.owner != owner || playing.stopping)
            continue;
        playing.voice.volume = volume;
        playing.voice.pitch = pitch;
        playing.voice.loop = loop && !playing.voice.oneShot;
    }
}

void VoiceMixer::Stop(const void* owner, bool oneShotsToo)
{
    const std::lock_guard lock(mutex);
    for (Playing& playing : voices)
        playing.stopping |= playing.voice.owner == owner && (oneShotsToo || !playing.voice.oneShot);
}

void VoiceMixer::Render(std::span<int16_t> output)
{
    const std::lock_guard lock(mutex);
    sum.assign(output.size(), 0);
    for (auto playing = voices.begin(); playing != voices.end();)
        playing = Add(*playing) ? playing + 1 : voices.erase(playing);
    for (size_t i = 0; i < output.size(); ++i)
        output[i] = static_cast<int16_t>(RoundToInt(Limited(sum[i] / FullScale) * FullScale));
}

bool VoiceMixer::Add(Playing& playing)
{
    Voice& voice = playing.voice;
    const std::vector<int16_t>& samples = voice.wave->samples;
    const double stride = static_cast<double>(voice.pitch) * voice.wave->rate / Rate;
    double position = voice.seconds * voice.wave->rate;
    for (float& out : sum) {
        if (position >= samples.size()) {
            if (!voice.loop)
                return false;
            position = std::fmod(position, samples.size());
        }
        const auto index = static_cast<size_t>(position);
        // The last sample blends into the first when looping, and into silence otherwise.
        const float next = index + 1 < samples.size() ? samples[index + 1] : voice.loop ? samples[0] : 0;
        playing.level = MoveTowards(playing.level, playing.stopping ? 0 : voice.volume, LevelStep);
        out += Mix<float>(samples[index], next, static_cast<float>(position - index)) * playing.level * voice.scale;
        position += stride;
    }
    voice.seconds = position / voice.wave->rate;
    // A stopped voice stays until its fade reaches zero.
    return !playing.stopping || playing.level > 0;
}

} // namespace engine
