#pragma once

#include <string_view>
#include <vector>

namespace sounds {

struct Note;

inline constexpr int SampleRate = 44100;

/// One sine wave of a voice.
struct Partial {
    /// Its frequency as a multiple of the note's pitch.
    float ratio = 1;
    float level = 1;
    /// How often it falls to 1/e over the note's length.
    float decay = 0;
};

/// An instrument: sine partials and a band of noise that follow the note's pitch.
struct Voice {
    std::string_view name;
    /// The pitch and length of a note that names none.
    float pitch = 440;
    float length = 0.4f;
    std::vector<Partial> partials;
    Partial noise = {.level = 0};
    /// The higher, the narrower the band of noise.
    float resonance = 1;
    /// The share of the time that the noise sounds; below 1 it crackles.
    float density = 1;
    float attack = 0.002f;
    /// The share of the note over which it fades out.
    float release = 0.25f;
    /// The note starts this many semitones off its pitch and settles quickly.
    float scoop = 0;
    float vibrato = 0;
    /// Whether the note swells to its middle instead of being struck.
    bool swells = false;
};

const Voice* FindVoice(std::string_view name);

/// The samples of a note at full volume.
std::vector<float> RenderNote(const Note& note);

} // namespace sounds
