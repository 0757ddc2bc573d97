#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Mono samples.
struct Waveform {
    std::vector<int16_t> samples;
    int rate = 44100;

    /// Reads a 16-bit WAV file, mixing its channels down. Throws `Error` on anything else.
    static Waveform FromWav(std::string_view bytes);

    float Seconds() const { return static_cast<float>(samples.size()) / rate; }
};

} // namespace engine
