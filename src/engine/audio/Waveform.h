#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Mono samples.
struct Waveform {
    std::vector<int16_t> samples;
    int rate = 44100;

    /// What the header of a WAV file says.
    struct WavFormat {
        int channels = 1;
        int rate = 44100;
        size_t frames = 0;

        float Seconds() const { return static_cast<float>(frames) / rate; }
    };

    /// Checks a 16-bit WAV file without reading its samples. Throws `Error` on anything else.
    static WavFormat ReadWavFormat(std::string_view bytes);
    /// Reads a 16-bit WAV file, mixing its channels down. Throws `Error` on anything else.
    static Waveform FromWav(std::string_view bytes);

    float Seconds() const { return static_cast<float>(samples.size()) / rate; }
};

} // namespace engine
