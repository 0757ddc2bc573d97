/*
 * Plays clips through a source, first without a device and then into a recording file. Without a
 * device the source keeps its own play time, so pausing, pitch and looping can be checked by
 * running frames. For the device tests SDL's disk driver writes the output to a file, which is
 * searched for the bytes of the samples. That output arrives while the test sleeps, so these tests
 * poll for it instead of running frames.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest()
    {
        second->SetName("second");
        source->SetClip(second);
    }

    // Both bytes of each sample are 0x21, an exclamation mark in ASCII, so this sound is easy to
    // find in a raw recording.
    Asset<AudioClip> second = std::make_shared<AudioClip>(Waveform{std::vector<int16_t>(44100, 0x2121)});
    Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioSourceTest, PausesResumesAndEndsWithoutADevice)
{
    Time::SetScale(4);
    source->Play();
    RunSeconds(0.25);
    source->Pause();
    RunSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    source->SetPitch(2);
    source->Play();
    RunSeconds(0.25);
    // A quarter second at pitch 1 and another at pitch 2 come to 0.25 + 0.5 = 0.75 seconds of the
    // clip, and the pause adds nothing. The next 0.2 seconds cover 0.4 of it, past its end.
    EXPECT_NEAR(source->PlayTime(), 0.75, 0.04);
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    // Looping applies to a sound that is playing; switching it on must not revive one that has
    // ended.
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOutItsRoundWhenLoopingIsSwitchedOff)
{
    source->SetLoop(true);
    source->Play();
    // Stops in the middle of the third round. With looping off the source still plays at 2.9
    // seconds and has ended at 3.1.
    RunSeconds(2.5);
    source->SetLoop(false);
    RunSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MutedShotsRunUnheardAndDisabledOnesNotAtAll)
{
    source->SetMuted(true);
    source->PlayOneShot(second);
    EXPECT_TRUE(source->IsPlaying());
    source->SetMuted(false);
    source->SetEnabled(false);
    source->PlayOneShot(second);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    source->PlayOneShot(second);
    // Just the last shot is listed. The muted one ran without being noted as heard, and the
    // disabled source did not start at all.
    EXPECT_THAT(PlayedSounds::Take(), testing::ElementsAre("second"));
}

TEST_F(AudioSourceTest, AMissingDeviceMeansSilence)
{
    // SDL has no driver of this name, so the device cannot open. The source must carry on by
    // itself, as game code may wait for a sound to end.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const AudioDevice device;
    source->Play();
    EXPECT_EQ(AudioDevice::Output(), nullptr);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SamplesReachAnOpenDevice)
{
    const std::string recording = DataFolder() + "/output.raw";
    // SDL reads these variables when audio is opened, so they must be set before the device is
    // made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const AudioDevice device;
    source->PlayOneShot(second);
    const auto heard = [&] { return Files::Read(recording).value_or("").find("!!!!!!!!") != std::string::npos; };
    // Waits up to ten seconds, in steps of 10 milliseconds, and stops as soon as the sound shows
    // up.
    for (int i = 0; i < 1000 && !heard(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(heard());
}

TEST_F(AudioSourceTest, AClipLetGoAfterALongSilenceSoundsTheSameOnTheDevice)
{
    const std::string recording = DataFolder() + "/output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const AudioDevice device;
    // Both are quiet enough to reach the device sample for sample.
    const Asset<AudioClip> click = Assets::Load<AudioClip>("Audio/UI/ui_button");
    const Asset<AudioClip> other = Assets::Load<AudioClip>("Audio/UI/ui_click");
    const auto played = [&](const Asset<AudioClip>& clip, int count) {
        const std::shared_ptr<const Waveform> wave = clip->Samples();
        // At any other rate the mixer would have to resample, and the exact bytes could not be
        // found in the recording.
        EXPECT_EQ(wave->rate, VoiceMixer::Rate);
        const std::string samples(reinterpret_cast<const char*>(wave->samples.data()), wave->samples.size() * 2);
        int found = 0;
        for (int i = 0; i < 1000 && found < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string output = Files::Read(recording).value_or("");
            // The whole recording is read afresh each time, so the count starts again from zero.
            found = 0;
            for (size_t at = output.find(samples); at != std::string::npos; at = output.find(samples, at + 1))
                ++found;
        }
        return found;
    };

    source->PlayOneShot(click);
    EXPECT_EQ(played(click, 1), 1);
    RunSeconds(AudioClip::IdleSeconds + 1);
    source->PlayOneShot(other);
    // The long silence made the clip drop its samples, so the next shot has to read them again.
    // The recording must then hold the same bytes twice.
    EXPECT_FALSE(click->IsRead());
    EXPECT_EQ(played(other, 1), 1);
    source->PlayOneShot(click);
    EXPECT_EQ(played(click, 2), 2);
}

TEST_F(AudioSourceTest, AClipWhoseFileIsGoneWhenReadAgainPlaysNothing)
{
    const std::string recording = DataFolder() + "/output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const AudioDevice device;
    const std::string file = DataFolder() + "/gone.wav";
    Files::Write(file, Assets::Load<TextAsset>("Audio/UI/ui_click.wav")->text).OrThrow();
    // The reader goes to the disk on each call, so deleting the file later makes the next read
    // fail.
    Assets::BuiltIn().AddFile("gone.wav", [file] {
        if (std::optional<std::string> bytes = Files::Read(file))
            return *std::move(bytes);
        throw Error("cannot be read");
    });
    const Asset<AudioClip> gone = Assets::Load<AudioClip>("gone");
    source->SetClip(gone);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(AudioClip::IdleSeconds + 1);
    Assets::Load<AudioClip>("Audio/UI/ui_button")->Samples();
    // The voice lets go of the samples when the device has played them.
    for (int i = 0; i < 1000 && gone->IsRead(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The file may go only after the samples have: a clip that still held them would play from
    // memory and never notice.
    ASSERT_FALSE(gone->IsRead());
    Files::Delete(file).OrThrow();
    // Empties the list, so that the check below sees just the attempts that fail.
    PlayedSounds::Take();

    const std::string logged = Logged([&] {
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        source->PlayOneShot(gone);
        EXPECT_FALSE(source->IsPlaying());
    });
    // Two attempts through different calls still give one report, since it is made once for the
    // clip.
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_THAT(logged, testing::HasSubstr("gone.wav"));
    EXPECT_THAT(PlayedSounds::Take(), testing::IsEmpty());
    // The source still plays what can be read.
    source->PlayOneShot(second);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ABrokenFileIsNamed)
{
    AddAsset("broken.wav", "RIFF....WAVEfmt ");
    EXPECT_FALSE(Assets::Load<AudioClip>("broken"));
    ExpectError("broken.wav");
}

} // namespace
} // namespace engine
