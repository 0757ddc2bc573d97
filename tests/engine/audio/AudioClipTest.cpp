#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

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
    EXPECT_EQ(clip->Samples()->samples, (std::vector<int16_t>{200, -300, 0, 8}));
    EXPECT_EQ(clip->Samples()->rate, 8000);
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

class AudioClipMemoryTest : public EngineTest {
protected:
    /// A clip of that many samples, read from a file whose reads are counted.
    std::shared_ptr<AudioClip> Counted(size_t samples, int16_t value = 7)
    {
        const std::string file = Wav(std::vector<int16_t>(samples, value));
        return AudioClip::FromWav(file, [this, file] {
            ++reads;
            return file;
        });
    }

    int reads = 0;
};

TEST_F(AudioClipMemoryTest, AClipSilentForLongLetsGoOfItsSamplesAndPlaysTheSameAgain)
{
    const auto clip = Counted(1000, 1234);
    const auto other = Counted(10);
    const std::shared_ptr<const Waveform> playing = clip->Samples();
    RunSeconds(AudioClip::IdleSeconds / 2);
    other->Samples();
    EXPECT_TRUE(clip->IsRead());
    RunSeconds(AudioClip::IdleSeconds);
    other->Samples();
    EXPECT_FALSE(clip->IsRead());
    EXPECT_TRUE(other->IsRead());
    // A voice still playing them keeps its samples.
    EXPECT_EQ(playing->samples, std::vector<int16_t>(1000, 1234));

    const std::shared_ptr<const Waveform> again = clip->Samples();
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(again->samples, playing->samples);
    EXPECT_EQ(again->rate, 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 1000.f / 8000);
}

TEST_F(AudioClipMemoryTest, TheClipsHeardLastKeepTheirSamplesWithinABound)
{
    constexpr size_t Megabyte = size_t{1} << 20;
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 12; ++i) {
        clips.push_back(Counted(Megabyte / sizeof(int16_t)));
        clips.back()->Samples();
        RunFrames();
        EXPECT_LE(AudioClip::BytesHeld(), AudioClip::HeldBytes) << i;
    }
    for (size_t i = 0; i < clips.size(); ++i)
        EXPECT_EQ(clips[i]->IsRead(), i + AudioClip::HeldBytes / Megabyte >= clips.size()) << i;

    // One clip larger than the bound is held alone.
    const auto large = Counted(AudioClip::HeldBytes / sizeof(int16_t) + 1);
    large->Samples();
    EXPECT_TRUE(large->IsRead());
    EXPECT_EQ(AudioClip::BytesHeld(), AudioClip::HeldBytes + 2);
    EXPECT_TRUE(std::ranges::none_of(clips, &AudioClip::IsRead));

    // A clip that goes lets go of its samples with it.
    clips.back()->Samples();
    EXPECT_EQ(AudioClip::BytesHeld(), Megabyte);
    clips.clear();
    EXPECT_EQ(AudioClip::BytesHeld(), 0u);
}

} // namespace
} // namespace engine
