/*
 * Builds WAV files in memory and follows a clip from the check of its file, through the first
 * reading of its samples, to letting them go and reading them again. The memory tests give the
 * clip a reader function, which it calls whenever it needs the samples, so they can count the
 * reads or swap the file underneath it. The bytes held are counted over all clips together, so
 * clips left alive in a test add to its totals.
 */
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Writes the lowest byte first, as WAV files need: Little(8000, 4) gives 40 1f 00 00 in
// hexadecimal.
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
    // `bits` changes just the last field. The sample bytes stay two each, so passing 8 gives a
    // header that asks for a format the clip refuses.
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
    // The two channels are averaged into one: 100 and 300 give 200, -200 and -400 give -300. Eight
    // values thus make four samples, which is also why the length is 4 / 8000.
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
    // The data chunk now ends before the size that its header declares.
    cut.resize(cut.size() - 3);
    EXPECT_THROW(AudioClip::FromWav(cut), Error);
    // A file without samples is valid and has nothing left to read, so it counts as read from the
    // start.
    EXPECT_TRUE(AudioClip::FromWav(Wav({}))->IsRead());
}

TEST(AudioClipTest, AClipMadeEmptyHasAnEmptyWave)
{
    const AudioClip clip;
    EXPECT_EQ(clip.Length(), 0);
    EXPECT_TRUE(clip.Samples()->samples.empty());
}

class AudioClipMemoryTest : public EngineTest {
protected:
    /// A clip of that many samples, read from a file whose reads are counted.
    std::shared_ptr<AudioClip> Counted(size_t samples, int16_t value = 7)
    {
        const std::string file = Wav(std::vector<int16_t>(samples, value));
        // The reader keeps its own copy of the file but counts through the fixture. FromWav checks
        // the text it is given and does not call the reader, so `reads` counts requests for
        // samples alone.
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
    clip->Samples();
    RunSeconds(AudioClip::IdleSeconds / 2);
    // This use restarts the idle time of `other`, so it outlasts `clip` in the next run.
    other->Samples();
    EXPECT_TRUE(clip->IsRead());
    // Nothing else needs to start for a silent clip to let go.
    RunSeconds(AudioClip::IdleSeconds / 2 + 1);
    EXPECT_FALSE(clip->IsRead());
    EXPECT_TRUE(other->IsRead());
    EXPECT_EQ(AudioClip::BytesHeld(), 10 * sizeof(int16_t));

    const std::shared_ptr<const Waveform> again = clip->Samples();
    // One read for `other` and two for `clip`, before and after it let go.
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(again->samples, std::vector<int16_t>(1000, 1234));
    EXPECT_EQ(again->rate, 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 1000.f / 8000);
}

TEST_F(AudioClipMemoryTest, SamplesThatAVoicePlaysCountAndAreNotReadTwice)
{
    const auto clip = Counted(1000);
    const std::shared_ptr<const Waveform> playing = clip->Samples();
    RunSeconds(AudioClip::IdleSeconds + 1);
    // This clip is a temporary and takes its samples with it, so it adds a read but nothing to the
    // bytes held.
    Counted(10)->Samples();
    // Let go by the clip, still held by the voice that plays them.
    EXPECT_TRUE(clip->IsRead());
    EXPECT_EQ(AudioClip::BytesHeld(), 1000 * sizeof(int16_t));
    // While a voice holds the waveform, the clip finds it again instead of reading a second copy.
    EXPECT_EQ(clip->Samples(), playing);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(AudioClip::BytesHeld(), 1000 * sizeof(int16_t));

    // The bound is on what the clips keep: a voice lets go of its samples when it ends, and nobody else has to make
    // room for them.
    const auto older = Counted(AudioClip::HeldBytes / sizeof(int16_t) / 2);
    older->Samples();
    RunSeconds(1);
    const auto newer = Counted(AudioClip::HeldBytes / sizeof(int16_t) / 2);
    newer->Samples();
    EXPECT_TRUE(older->IsRead());
    // The two halves fill the bound exactly and the samples still playing come on top, so `older`
    // is not pushed out.
    EXPECT_EQ(AudioClip::BytesHeld(), AudioClip::HeldBytes + 1000 * sizeof(int16_t));
}

TEST_F(AudioClipMemoryTest, AFileThatCannotBeReadAgainPlaysNothingAndIsToldOnce)
{
    std::string file = Wav({1, 2, 3, 4});
    const std::string good = file;
    const auto clip = AudioClip::FromWav(
        file,
        [&file] {
            // "vanished" is a marker that makes the reader fail. The other damaged values are
            // returned as they are, as the contents of a broken file.
            if (file == "vanished")
                throw std::runtime_error("no such file");
            return file;
        },
        "sounds/Swap.wav");
    std::string cut = good;
    cut.resize(cut.size() - 3);
    for (const std::string& damaged :
         {std::string("vanished"), cut, std::string(), std::string("RIFF0000WAVEdata"), Wav({1, 2}, 1, 8)}) {
        // Each round starts from a good read and a long silence. Without it the clip would still
        // hold its samples and never ask for the damaged file.
        clip->Samples();
        RunSeconds(AudioClip::IdleSeconds + 1);
        ASSERT_FALSE(clip->IsRead());
        file = damaged;
        const std::string logged = Logged([&] {
            EXPECT_EQ(clip->Samples(), nullptr);
            EXPECT_EQ(clip->Samples(), nullptr);
        });
        EXPECT_EQ(AudioClip::BytesHeld(), 0u);
        // Told once for the clip, the first time.
        if (damaged == "vanished") {
            EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
            EXPECT_THAT(logged,
                        testing::AllOf(testing::HasSubstr("sounds/Swap.wav"), testing::HasSubstr("no such file")));
        } else {
            // The good read between rounds does not reset the report: later damage of another kind
            // stays silent too.
            EXPECT_EQ(logged, "");
        }
        file = good;
        EXPECT_EQ(clip->Samples()->samples, (std::vector<int16_t>{1, 2, 3, 4}));
    }
}

TEST_F(AudioClipMemoryTest, AFileChangedSinceTheStartPlaysWhatIsReadWithItsLength)
{
    std::string file = Wav(std::vector<int16_t>(800, 5));
    const auto clip = AudioClip::FromWav(file, [&file] { return file; });
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    file = Wav(std::vector<int16_t>(2400, 9), 2);
    EXPECT_EQ(clip->Samples()->samples, std::vector<int16_t>(1200, 9));
    // 2400 values in two channels are 1200 samples, or 0.15 seconds at 8000 per second. The length
    // follows what was read, no longer the 0.1 seconds found at first.
    EXPECT_FLOAT_EQ(clip->Length(), 0.15f);
}

TEST_F(AudioClipMemoryTest, TheClipsHeardLastKeepTheirSamplesWithinABound)
{
    constexpr size_t Megabyte = size_t{1} << 20;
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 12; ++i) {
        clips.push_back(Counted(Megabyte / sizeof(int16_t)));
        clips.back()->Samples();
        // Lets frames pass after each clip is heard, so that the clips have a distinct order of
        // last use.
        RunFrames();
        EXPECT_LE(AudioClip::BytesHeld(), AudioClip::HeldBytes) << i;
    }
    for (size_t i = 0; i < clips.size(); ++i)
        EXPECT_EQ(clips[i]->IsRead(), i + AudioClip::HeldBytes / Megabyte >= clips.size()) << i;

    // One clip larger than the bound is held alone.
    const auto large = Counted(AudioClip::HeldBytes / sizeof(int16_t) + 1);
    large->Samples();
    EXPECT_TRUE(large->IsRead());
    // One sample over the bound adds two bytes. Refusing such a clip would leave it silent, so it
    // stays and all the others go.
    EXPECT_EQ(AudioClip::BytesHeld(), AudioClip::HeldBytes + 2);
    EXPECT_TRUE(std::ranges::none_of(clips, &AudioClip::IsRead));

    // A clip that goes lets go of its samples with it.
    clips.back()->Samples();
    // Hearing a small clip again pushes the large one out, which leaves one megabyte.
    EXPECT_EQ(AudioClip::BytesHeld(), Megabyte);
    clips.clear();
    EXPECT_EQ(AudioClip::BytesHeld(), 0u);
}

} // namespace
} // namespace engine
