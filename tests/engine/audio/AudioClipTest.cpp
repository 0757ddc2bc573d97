#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Little(uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

/// A 16-bit file of `channels` channels at 8000 per second.
std::string Wav(const std::vector<int16_t>& samples, int channels = 1, int bits = 16)
{
    std::string data;
    for (const int16_t sample : samples)
        data += Little(static_cast<uint16_t>(sample), 2);
    const std::string format = "fmt " + Little(16, 4) + Little(1, 2) + Little(channels, 2) + Little(8000, 4) +
                               Little(8000 * channels * 2, 4) + Little(channels * 2, 2) + Little(bits, 2);
    const std::string body = "WAVE" + format + "data" + Little(static_cast<uint32_t>(data.size()), 4) + data;
    return "RIFF" + Little(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST(AudioClipTest, AFileIsCheckedAtOnceAndItsSamplesReadWhenFirstWanted)
{
    const auto clip = AudioClip::FromWav(Wav({100, 300, -200, -400, 0, 0, 8, 8}, 2));
    EXPECT_FALSE(clip->IsRead());
    EXPECT_FLOAT_EQ(clip->Length(), 4.f / 8000);
    EXPECT_EQ(clip->Wave().samples, (std::vector<int16_t>{200, -300, 0, 8}));
    EXPECT_EQ(clip->Wave().rate, 8000);
    EXPECT_TRUE(clip->IsRead());
    EXPECT_FLOAT_EQ(clip->Length(), 4.f / 8000);
}

TEST(AudioClipTest, WhatCannotBePlayedFailsWhenTheFileIsLoaded)
{
    EXPECT_THROW(AudioClip::FromWav("RIFF"), Error);
    EXPECT_THROW(AudioClip::FromWav(Wav({1, 2}, 1, 8)), Error);
    std::string cut = Wav({1, 2, 3, 4});
    cut.resize(cut.size() - 3);
    EXPECT_THROW(AudioClip::FromWav(cut), Error);
    EXPECT_TRUE(AudioClip::FromWav(Wav({}))->IsRead());
}

} // namespace
} // namespace engine
