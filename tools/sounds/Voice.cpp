/*
 * Holds the table of voices and renders single notes from it. `RenderNote` first works out a pitch
 * for every sample, then lets `AddPartial` and `AddNoise` add to the same buffer along that curve,
 * and shapes the sum with an envelope at the end. The start and volume of a note are left to the
 * mixing. Nothing random comes from outside, so equal notes give equal samples.
 */
#include "Voice.h"

#include "Recipe.h"

#include <numbers>
#include <random>

namespace sounds {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// In hertz. Partials above it are left silent, and the noise filter is held at it.
constexpr float HighestFrequency = 16000;
// Wobbles per second.
constexpr float VibratoRate = 5.5f;
// The time in which a scoop shrinks to about 37 % of its depth.
constexpr float ScoopSeconds = 0.022f;
// In samples: how long the noise stays on or off before the next draw.
constexpr int CrackleGrain = 96;

// clang-format off
const Voice voices[] = {
    {"bell", 1047, 0.9f, {{1, 1, 4.5f}, {2, 0.35f, 6}, {2.76f, 0.22f, 9}, {4.07f, 0.1f, 14}, {5.4f, 0.06f, 22}}},
    {"chime", 2093, 0.5f, {{1, 1, 5}, {1.004f, 0.4f, 5}, {3, 0.12f, 12}}},
    {"glass", 2600, 0.25f, {{1, 1, 6}, {1.53f, 0.6f, 8}, {2.32f, 0.45f, 11}, {3.4f, 0.25f, 16}}, {2, 0.25f, 40}},
    {"metal", 520, 0.4f, {{1, 1, 6}, {1.41f, 0.7f, 7}, {2.24f, 0.6f, 9}, {3.17f, 0.5f, 11}, {4.6f, 0.3f, 15}}, {5, 0.4f, 40}},
    {"marimba", 523, 0.45f, {{1, 1, 5}, {3.99f, 0.3f, 18}, {9.9f, 0.06f, 45}}},
    {"wood", 800, 0.08f, {{1, 1, 6}, {2.57f, 0.4f, 11}}, {2, 0.4f, 22}},
    {"pluck", 392, 0.6f, {{1, 1, 4}, {2, 0.55f, 6}, {3, 0.3f, 9}, {4, 0.18f, 12}, {5, 0.08f, 16}, {6, 0.05f, 22}}},
    {"keys", 262, 0.9f, {{1, 1, 3}, {2, 0.3f, 4}, {3, 0.08f, 7}, {7, 0.03f, 26}}},
    {.name = "bass", .pitch = 98, .partials = {{1, 1, 2}, {2, 0.5f, 3.5f}, {3, 0.2f, 6}, {4, 0.08f, 9}}, .attack = 0.008f},
    {.name = "flute", .pitch = 784, .length = 0.28f, .partials = {{1, 1, 0.5f}, {2, 0.2f, 0.8f}, {3, 0.06f, 1}},
     .noise = {2, 0.03f, 3}, .resonance = 4, .attack = 0.035f, .release = 0.35f, .vibrato = 0.1f},
    {.name = "horn", .pitch = 392, .length = 0.18f,
     .partials = {{1, 1, 0.4f}, {2, 0.7f, 0.6f}, {3, 0.45f, 0.9f}, {4, 0.28f, 1.2f}, {5, 0.15f, 1.6f}, {6, 0.07f, 2}},
     .attack = 0.025f, .scoop = -0.7f, .vibrato = 0.06f},
    {.name = "pad", .pitch = 262, .length = 0.8f,
     .partials = {{0.998f, 0.6f, 0.3f}, {1.002f, 0.4f, 0.3f}, {2.003f, 0.22f, 0.6f}, {2.996f, 0.07f, 1}},
     .attack = 0.3f, .release = 0.4f},
    {.name = "sine", .length = 0.2f, .partials = {{1, 1, 1}}, .attack = 0.006f},
    {.name = "pop", .pitch = 700, .length = 0.1f, .partials = {{1, 1, 5}, {2, 0.15f, 9}}, .scoop = -14},
    {.name = "boing", .pitch = 260, .length = 0.3f, .partials = {{1, 1, 3}, {2, 0.35f, 5}, {3, 0.12f, 7}}, .scoop = -9, .vibrato = 1.5f},
    {.name = "thud", .pitch = 75, .length = 0.22f, .partials = {{1, 1, 5}, {2, 0.3f, 9}}, .noise = {5, 0.2f, 25}, .scoop = 16},
    {.name = "boom", .pitch = 55, .length = 0.8f, .partials = {{1, 1, 5}}, .noise = {4, 1.2f, 5}, .resonance = 0.6f, .scoop = 24},
    {.name = "noise", .pitch = 1800, .length = 0.2f, .noise = {1, 1, 5}, .resonance = 0.8f},
    {.name = "shaker", .pitch = 7000, .length = 0.07f, .noise = {1, 1, 4}, .resonance = 1.5f, .attack = 0.012f},
    {.name = "crunch", .pitch = 1500, .length = 0.22f, .noise = {1, 1.6f, 4}, .resonance = 1.4f, .density = 0.3f},
    {.name = "whoosh", .pitch = 900, .length = 0.35f, .noise = {1, 1, 0}, .resonance = 2.5f, .swells = true},
};
// clang-format on

void AddPartial(std::vector<float>& samples, const std::vector<float>& pitches, const Partial& partial)
{
    // The decay is spread over the whole note, however long: with a decay of 5 the level ends near
    // e^-5, about 0.7 % of where it began.
    const float falloff = std::exp(-partial.decay / samples.size());
    float level = partial.level;
    // The phase is summed up sample by sample instead of computed from the time, so a gliding
    // pitch bends the wave without jumps.
    double phase = 0;
    for (size_t i = 0; i < samples.size() && level > 1e-4f; ++i, level *= falloff) {
        const float frequency = pitches[i] * partial.ratio;
        // Skips the sound but not the fading: the loop header still lowers the level, so a partial
        // that glides back into range returns at its proper strength.
        if (frequency > HighestFrequency)
            continue;
        samples[i] += level * std::sin(2 * Pi * static_cast<float>(phase));
        phase += frequency / SampleRate;
        // Subtracts 1 once a full turn is reached. Keeping the phase small preserves its precision
        // in the cast to float.
        phase -= phase >= 1;
    }
}

/// White noise through a state-variable band-pass filter, which stays stable while its pitch glides.
void AddNoise(std::vector<float>& samples, const std::vector<float>& pitches, const Voice& voice)
{
    // Seeded from the first pitch, so the same note always gets the same noise.
    std::mt19937 generator(static_cast<unsigned>(pitches[0]));
    const auto draw = [&] { return static_cast<float>(generator()) / 4294967296.f; };
    const float falloff = std::exp(-voice.noise.decay / samples.size());
    // A higher resonance means less damping and a narrower band. It divides here, so a voice with
    // noise needs a resonance above 0.
    const float damping = 1 / voice.resonance;
    float level = voice.noise.level, bandState = 0, lowState = 0;
    bool open = true;
    for (size_t i = 0; i < samples.size(); ++i, level *= falloff) {
        // The first grain always sounds. After that a density of 0.3 lets about three grains in
        // ten through, which makes the noise crackle.
        if (i > 0 && i % CrackleGrain == 0)
            open = draw() <= voice.density;
        // The cap matters here, as the tangent grows without bound towards half the sample rate.
        const float g = std::tan(Pi * std::min(pitches[i] * voice.noise.ratio, HighestFrequency) / SampleRate);
        const float input = open ? draw() * 2 - 1 : 0;
        // Solves the filter's feedback within the same sample; the two states then carry over to
        // the next one. Changing the order of these three lines changes the filter.
        const float band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // A low or narrow band passes little energy; make up for it so that `vol` means the same everywhere.
        samples[i] += level * band * 0.7f * std::sqrt(damping / g);
    }
}

} // namespace

// Null for an unknown name. The pointer leads into the constant table, so notes may keep it
// without owning it.
const Voice* FindVoice(std::string_view name)
{
    const auto found = std::ranges::find(voices, name, &Voice::name);
    return found == std::end(voices) ? nullptr : found;
}

// Expects a voice, a length above 0 and positive pitches, as the logarithm and the divisions below
// need them.
std::vector<float> RenderNote(const Note& note)
{
    const Voice& voice = *note.voice;
    // At least one sample, however short the note; the falloffs divide by this count.
    const size_t count = std::max<size_t>(1, note.length * SampleRate);
    std::vector<float> pitches(count, note.pitch);
    // In semitones: from 220 to 440 Hz is 12.
    const float glide = 12 * std::log2(note.endPitch / note.pitch);
    // A steady pitch is already in place from the fill above.
    if (glide != 0 || voice.scoop != 0 || note.vibrato != 0) {
        for (size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) / SampleRate;
            // The glide is even in semitones, not in hertz. A scoop starts at full depth and
            // fades: -14 begins 14 semitones below the pitch and is about 5 below after 0.022 s.
            const float semitones = glide * time / note.length + voice.scoop * std::exp(-time / ScoopSeconds) +
                                    note.vibrato * std::sin(2 * Pi * VibratoRate * time);
            pitches[i] *= std::exp2(semitones / 12);
        }
    }

    std::vector<float> samples(count);
    for (const Partial& partial : voice.partials)
        AddPartial(samples, pitches, partial);
    if (voice.noise.level > 0)
        AddNoise(samples, pitches, voice);

    for (size_t i = 0; i < count; ++i) {
        const float progress = static_cast<float>(i) / count;
        // The attack is in seconds, while the release is a share of the note: 0.35 starts the fade
        // when 65 % has passed. The lower bound lets an attack of 0 pass without dividing by zero.
        const float rising = progress * note.length / std::max(note.attack, 1e-4f);
        const float falling = (1 - progress) / voice.release;
        // A swelling voice ignores attack and release: it grows from silence to its peak halfway
        // and sinks again. Otherwise the lowest of the three counts, so a very short note may
        // never reach full level.
        samples[i] *= voice.swells ? std::pow(std::sin(Pi * progress), 2.f) : std::min({rising, falling, 1.f});
    }
    return samples;
}

} // namespace sounds
