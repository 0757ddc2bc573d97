/*
 * Renders voices straight into sample buffers, with no device, and compares the numbers; also
 * checks that WAV files are read back exactly and refused when cut short.
 */
#include "engine/audio/VoiceMixer.h"

#include "engine/audio/Waveform.h"
#include "sounds/Render.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::shared_ptr<Waveform> Wave(std::vector<int16_t> samples)
{
    return std::make_shared<Waveform>(Waveform{std::move(samples)});
}

std::vector<int16_t> Next(VoiceMixer& mixer, size_t count)
{
    std::vector<int16_t> output(count);
    mixer.Render(output);
    return output;
}

TEST(VoiceMixer, AddsVoicesAtTheirPitchAndVolume)
{
    VoiceMixer mixer;
    mixer.Start({.wave = Wave({1000, 2000}), .loop = true, .volume = 0.5f});
    mixer.Start({.wave = Wave({0, 100}), .oneShot = true, .pitch = 0.5f});
    // The loop at half volume gives 500, 1000 and so on. The shot at half pitch adds 0, 50, 100,
    // 50: values halfway between its samples, then halfway to silence, after which it ends.
    EXPECT_THAT(Next(mixer, 6), ElementsAre(500, 1050, 600, 1050, 500, 1000));
}

TEST(VoiceMixer, APileOfSoundsNeitherWrapsNorDisplacesTheMusic)
{
    VoiceMixer mixer;
    // Just the addresses count here; they tell the two owners apart.
    const int music = 0, effects = 0;
    mixer.Start({.owner = &music, .wave = Wave({1000}), .loop = true});
    for (int i = 0; i < 100; ++i)
        mixer.Start({.owner = &effects, .wave = Wave(std::vector<int16_t>(9000, 20000)), .oneShot = true});
    // A hundred voices of 20000 add up to two million, far beyond 16 bits. The result has to stay
    // near the top of the range instead of wrapping to a negative value.
    EXPECT_GT(Next(mixer, 1)[0], 32000);
    mixer.Stop(&effects, true);
    EXPECT_EQ(Next(mixer, 1000).back(), 1000);
}

TEST(Waveform, ReadsRenderedSoundsAndRefusesEveryTruncation)
{
    const std::string wav = sounds::EncodeWav({0, 1, -1});
    EXPECT_THAT(Waveform::FromWav(wav).samples, ElementsAre(0, 32767, -32767));
    for (size_t size = 0; size < wav.size(); ++size)
        EXPECT_THROW(Waveform::FromWav(wav.substr(0, size)), std::runtime_error) << size;
}

} // namespace
} // namespace engine
