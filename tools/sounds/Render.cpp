/*
 * Mixes the notes of a recipe into samples and packs samples as a WAV file. `Render` adds the room
 * before it folds a loop, so that the echo wraps round with the notes. It scales last, because
 * both steps change the peak.
 */
#include "Render.h"

#include "Recipe.h"
#include "Voice.h"

namespace sounds {
namespace {

// One and a half seconds of samples, added for the echo to die away in.
constexpr size_t RoomTail = SampleRate * 3 / 2;
constexpr float Inaudible = 0.0008f;

// The key holds every field of a note that `RenderNote` reads; a new one must join it, or
// different notes would share samples. Start and volume are applied while mixing and stay out.
std::vector<float> MixNotes(const std::vector<Note>& notes)
{
    // Music strikes the same few notes over and over.
    std::map<std::pair<const Voice*, std::array<float, 5>>, std::vector<float>> rendered;
    std::vector<float> mix;
    for (const Note& note : notes) {
        auto& samples = rendered[{note.voice, {note.length, note.pitch, note.endPitch, note.attack, note.vibrato}}];
        // `RenderNote` gives at least one sample, so empty means not rendered yet.
        if (samples.empty())
            samples = RenderNote(note);
        const size_t start = note.start * SampleRate;
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i)
            mix[start + i] += samples[i] * note.volume;
    }
    return mix;
}

/// A small hall: damped echoes in parallel, smeared by all-pass filters.
void AddRoom(std::vector<float>& mix, float amount)
{
    mix.resize(mix.size() + RoomTail);
    std::vector<float> wet(mix.size());
    // Each line is a ring: `line[at]` holds what was written `delay` samples ago. Unequal delays
    // keep the echoes from falling together.
    for (const size_t delay : {1213, 1399, 1571, 1741, 1907, 2089}) {
        std::vector<float> line(delay);
        float damped = 0;
        for (size_t i = 0, at = 0; i < mix.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            wet[i] += line[at] / 4;
            // A low-pass filter in the feedback, so high tones die out sooner than low ones.
            damped += (line[at] - damped) * 0.55f;
            // The tiny offset keeps the dying echo out of the slow denormal range.
            line[at] = mix[i] + damped * 0.78f + 1e-12f;
        }
    }
    for (const size_t delay : {557, 223}) {
        std::vector<float> line(delay);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            // Read before the slot is overwritten, as the output needs the old value.
            const float delayed = line[at];
            line[at] = wet[i] + delayed * 0.5f;
            wet[i] = delayed - line[at] * 0.5f;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] += wet[i] * amount;
}

/// What rings past the end of a loop sounds over its start, so the seam cannot be heard.
void FoldIntoLoop(std::vector<float>& mix, size_t length)
{
    // With a length of 100, sample 230 is added to sample 30. Targets lie below `length` and
    // sources don't, so nothing is folded twice.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

// Writes the lowest byte first, as WAV wants it. Negative samples arrive wrapped to two's
// complement, so -1 in two bytes is FF FF.
void Append(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

std::vector<float> Render(const Recipe& recipe)
{
    std::vector<float> mix = MixNotes(recipe.notes);
    if (recipe.room > 0)
        AddRoom(mix, recipe.room);
    if (recipe.loopLength > 0)
        FoldIntoLoop(mix, std::max(1L, std::lround(recipe.loopLength * SampleRate)));

    // The floor keeps a silent mix from dividing by zero.
    float peak = 1e-6f;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : mix)
        sample *= recipe.gain / peak;

    // A loop keeps its exact length, or its rounds would drift; other sounds keep at least one
    // sample.
    while (recipe.loopLength <= 0 && mix.size() > 1 && std::abs(mix.back()) < Inaudible)
        mix.pop_back();
    return mix;
}

std::string EncodeWav(const std::vector<float>& samples)
{
    const uint32_t dataSize = samples.size() * 2;
    std::string bytes = "RIFF";
    // The header has 44 bytes, and this size leaves out the first 8.
    Append(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2); // Uncompressed.
    Append(bytes, 1, 2); // Mono.
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * 2, 4);
    Append(bytes, 2, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, dataSize, 4);
    for (const float sample : samples)
        Append(bytes, std::lrint(sample * 32767), 2);
    return bytes;
}

} // namespace sounds
