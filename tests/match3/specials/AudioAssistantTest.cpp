/*
 * Checks which sounds and music are played, when, and how that affects the seeded random numbers.
 * Requests go through static calls to the one assistant that `player` brings into the scene, and
 * the names of played clips gather in a shared record. Take() returns and empties that record, so
 * each look at it covers what was heard since the last.
 */
#include "match3/specials/effects/AudioAssistant.h"
#include "core/RandFuncs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlayedSounds.h"
#include "match3/board/Constants.h"
#include "support/PlayerTest.h"

using namespace Match3Engine;
using engine::PlayedSounds;
using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

class AudioAssistantTest : public PlayerTest {
protected:
    // The town's music is no concern of these tests.
    AudioAssistantTest() { PlayedSounds::Take(); }

    const Ref<SceneObject> player = Build(R"({"extends": "match3/scene/Effects"})");

    // Compares the generator's state instead of drawing from it, so the check itself does not
    // disturb the sequence that seeded levels depend on.
    static bool Draws(const Action& action)
    {
        const auto before = RandFuncs::oldRndState;
        action();
        return RandFuncs::oldRndState != before;
    }
    static void Crush() { AudioAssistant::Shot("ChipCrush"); }
};

TEST_F(AudioAssistantTest, AKeySoundsOnceInABeatUnlessForced)
{
    EXPECT_TRUE(Draws(Crush));
    EXPECT_FALSE(Draws(Crush));
    EXPECT_EQ(AudioAssistant::index, 1);
    // Clip numbers count from zero while names count from one, so 2 plays ChipEffectArr_3. The key
    // has four clips, which puts 4 past the end.
    AudioAssistant::ShotSingle(2, "ChipEffectArr");
    AudioAssistant::ShotSingle(2, "ChipEffectArr");
    AudioAssistant::ShotSingle(4, "ChipEffectArr");
    AudioAssistant::Shot("NoSuchKey");
    EXPECT_THAT(PlayedSounds::Take(), ElementsAre(StartsWith("ChipCrush_"), "ChipEffectArr_3"));

    // The key is taken from the request on, not from the delayed sound: the plain shot after it is
    // refused, or it would be heard within 0.1 s. The forced one gets through, which makes two.
    AudioAssistant::Shot("hammer", 0.5f);
    AudioAssistant::Shot("hammer");
    AudioAssistant::ShotForced("hammer", 0.2f);
    RunSeconds(0.1);
    EXPECT_THAT(PlayedSounds::Take(), IsEmpty());
    RunSeconds(0.5);
    EXPECT_THAT(PlayedSounds::Take(), ElementsAre("hammer", "hammer"));
    EXPECT_TRUE(Draws(Crush));
}

TEST_F(AudioAssistantTest, TheSoundSwitchKeepsTheSeededDrawsButAFadeHoldsThem)
{
    AudioAssistant::SwitchSound(false);
    // Choosing between the two clips draws a number even when nothing is heard, so switching sound
    // off does not change how a seeded level plays.
    EXPECT_TRUE(Draws(Crush));
    EXPECT_THAT(PlayedSounds::Take(), IsEmpty());

    AudioAssistant::SwitchSound(true);
    AudioAssistant::FadeSFX(1, 0.2f, 0.2f, 0);
    RunSeconds(0.5);
    EXPECT_FALSE(Draws(Crush));
    RunSeconds(1.2);
    EXPECT_FALSE(AudioAssistant::main->isSFxMute());

    engine::DestroyImmediately(player);
    EXPECT_FALSE(Draws(Crush));
}

TEST_F(AudioAssistantTest, MusicThatIsSwitchedOffWaitsForTheSwitch)
{
    const auto music = AudioAssistant::main->GetComponent<engine::AudioSource>();
    AudioAssistant::SwitchMusic(false);
    AudioAssistant::main->PlayMusic("bonusTimeLoopMusic");
    // Resuming must not override the switch. The requested track is remembered and starts when
    // music is switched on.
    AudioAssistant::SwitchMusicPlayPause(true);
    EXPECT_FALSE(music->IsPlaying());
    AudioAssistant::SwitchMusic(true);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioAssistantTest, LevelsEndingInSevenHaveTheirOwnMusic)
{
    const auto music = AudioAssistant::main->GetComponent<engine::AudioSource>();
    const auto trackOf = [&](int level) {
        Progress().Match3Level = level;
        AudioAssistant::main->PlayMusic("Match3SceneMusic");
        return music->Clip()->Name();
    };
    // The last digit decides: 17, 27 and 107 end in seven, while 70 and 71 merely contain one and
    // share the usual track.
    EXPECT_EQ(trackOf(17), trackOf(27));
    EXPECT_EQ(trackOf(7), trackOf(107));
    EXPECT_EQ(trackOf(70), trackOf(71));
    EXPECT_NE(trackOf(17), trackOf(71));
    AudioAssistant::main->PlayMusic("NoSuchTrack");
    EXPECT_FALSE(music->Clip());
}

TEST_F(AudioAssistantTest, EveryKeyHasItsClipsAndOtherNamesStaySilent)
{
    EXPECT_EQ(AudioAssistant::SoundKeys().size(), 87u);
    for (const auto& sound : AudioAssistant::SoundKeys())
        EXPECT_GT(AudioAssistant::ClipCount(sound.key), 0) << sound.key;
    EXPECT_EQ(AudioAssistant::ClipCount("ChipCrush"), 2);
    EXPECT_EQ(AudioAssistant::ClipCount("ChipEffectArr"), 4);
    for (const char* key : Constants::BombCrushSounds)
        EXPECT_GT(AudioAssistant::ClipCount(key), 0) << key;

    // Other board elements ask for these, and none is a key.
    for (const char* name : {"PebbleCrush", "MultiSlotBlock1", "TreasureMap"})
        AudioAssistant::Shot(name);
    EXPECT_THAT(PlayedSounds::Take(), IsEmpty());
}

TEST_F(AudioAssistantTest, OfTheLevelsMusicOnlyTheTrackThatPlaysIsEverRead)
{
    AudioAssistant::main->PlayMusic("Match3SceneMusic");
    RunSeconds(0.5);
    // Loading an asset does not read its data yet, so this look leaves IsRead() as it was.
    for (const char* track : {"match3/music/Twilight", "match3/music/Party", "match3/music/Fireworks"})
        EXPECT_FALSE(engine::Assets::Load<engine::AudioClip>(track)->IsRead()) << track;
}
