#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sounds {

struct Voice;

/// One stroke of a voice. Times are in seconds, pitches in hertz.
struct Note {
    const Voice* voice = nullptr;
    float start = 0;
    float length = 0;
    float pitch = 0;
    float endPitch = 0;
    float volume = 1;
    float attack = 0;
    /// The depth of the wobble, in semitones.
    float vibrato = 0;
};

/// A named sound, worked out to its single notes.
struct Recipe {
    std::string name;
    std::vector<Note> notes;
    /// The length of one round of a seamless loop; 0 for a sound that rings out.
    float loopLength = 0;
    /// How much reverberation is mixed in.
    float room = 0.12f;
    /// The level of the loudest sample.
    float gain = 0.6f;
};

/// Reads a `.sounds` file (docs/formats/sounds.md). Throws `std::runtime_error` naming the line of a mistake.
std::vector<Recipe> ParseRecipes(std::string_view text);

} // namespace sounds
