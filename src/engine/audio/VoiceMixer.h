#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

struct Waveform;

/// Adds up the sounds that are playing. The game's thread gives the orders and the device's thread calls `Render`;
/// nothing flows back, so the game runs the same with and without a device.
class VoiceMixer {
public:
    static constexpr int Rate = 44100;
    static constexpr size_t MaxVoices = 48;

    /// One sound being played. `owner` is only ever compared.
    struct Voice {
        const void* owner = nullptr;
        std::shared_ptr<const Waveform> wave;
        /// False for the owner's own clip, of which it plays one at a time.
        bool oneShot = false;
        bool loop = false;
        double seconds = 0;
        float scale = 1;
        float volume = 1;
        float pitch = 1;
    };

    /// When all voices are taken, the oldest one-shot makes room.
    void Start(Voice voice);
    void Adjust(const void* owner, float volume, float pitch, bool loop);
    void Stop(const void* owner, bool oneShotsToo);

    /// Fills a buffer of mono samples.
    void Render(std::span<int16_t> output);

private:
    struct Playing {
        Voice voice;
        /// Trails the wanted volume by a few milliseconds, since a jump would click.
        float level = 0;
        bool stopping = false;
    };

    /// Returns false when the voice has ended.
    bool Add(Playing& playing);

    std::mutex mutex;
    std::vector<Playing> voices;
    std::vector<float> sum;
};

} // namespace engine
