/*
 * Plays the game's audio manager through scene changes, switches and clicks, and compares the
 * names of the sounds that were started with the expected ones. Scene changes are raised on the
 * loader's event by hand, so no scene is really loaded. PlayedSounds::Take hands over the names
 * gathered since the last call, so a test that cares only about later sounds calls it first to
 * drop the earlier ones.
 */
#include "audio/AudioManager.h"

#include "audio/AudioTrigger.h"
#include "engine/audio/PlayedSounds.h"
#include "engine/data/KeyValueStore.h"
#include "game/SceneLoader.h"
#include "support/EngineTest.h"

namespace {

using engine::KeyValueStore;
using engine::PlayedSounds;
using testing::ElementsAre;

class AudioManagerTest : public EngineTest {
protected:
    // Members are built before this body runs, so the first frames pass with both the loader and
    // the manager in place.
    AudioManagerTest() { RunFrames(); }

    void EnterTown() { loader->OnSceneChanged.Raise("SplashScene", "MapScene"); }

    engine::Ref<SceneLoader> loader = Make<SceneLoader>();
    engine::Ref<AudioManager> audio = engine::Instantiate(engine::LoadTemplate<AudioManager>("Audio/AudioManager"));
};

TEST_F(AudioManagerTest, MusicFadesIntoTheTownAndRestsDuringALevel)
{
    const float full = audio->gameMusic->Volume();
    audio->FadeOutMusic(0.5f, 0);
    RunSeconds(1);
    EnterTown();
    RunSeconds(0.9);
    EXPECT_TRUE(audio->gameMusic->IsPlaying());
    // The fade is still under way 0.9 seconds after the entry; 4 seconds later the volume is back
    // at exactly the value it had before FadeOutMusic.
    EXPECT_NEAR(audio->gameMusic->Volume(), 0.2, 0.01);
    RunSeconds(4);
    EXPECT_EQ(audio->gameMusic->Volume(), full);

    loader->OnSceneChanged.Raise("MapScene", "Match3Scene");
    // Turning the music off and on inside the level starts nothing, and neither does a town sound
    // asked for there. The music starts again only with the return to the town.
    audio->SwitchMusic(false, true);
    audio->SwitchMusic(true, true);
    audio->PlaySceneSound("TownAudioContainer", AudioManager::APPEAR_ROADS);
    EXPECT_THAT(PlayedSounds::Take(), testing::IsEmpty());
    EXPECT_FALSE(audio->gameMusic->IsPlaying());
    loader->OnSceneChanged.Raise("Match3Scene", "MapScene");
    EXPECT_THAT(PlayedSounds::Take(), ElementsAre("TownMusic"));
}

TEST_F(AudioManagerTest, SwitchesAreReadOnFirstEntryAndStoredAtOnce)
{
    // Written after the manager was built but before the town is entered, so the silence below
    // shows that the entry reads them.
    KeyValueStore::SetInt("Userset.MuteSound", 1);
    KeyValueStore::SetInt("Userset.MuteMusic", 1);
    EnterTown();
    audio->PlayUISound("coinhit");
    audio->PlaySceneSound("TownAudioContainer", AudioManager::APPEAR_ROADS);
    EXPECT_THAT(PlayedSounds::Take(), testing::IsEmpty());

    audio->SwitchSound(true, false);
    audio->SwitchVibrate(true, false);
    audio->PlayUISound("coinhit");
    EXPECT_THAT(PlayedSounds::Take(), ElementsAre("coinhit"));
    KeyValueStore::Reload();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(KeyValueStore::GetInt("Userset.MuteSound", -1), 0);
    EXPECT_EQ(KeyValueStore::GetInt("Userset.EnableVibrate"), 1);
}

TEST_F(AudioManagerTest, EachKindHasItsSoundAndUnknownNamesAreSilent)
{
    EnterTown();
    PlayedSounds::Take();
    const auto trigger = Make<AudioTrigger>();
    trigger->customClipContainerName = "TownAudioContainer";
    trigger->customClipName = "appear_plants";
    for (const AudioClipType kind : engine::EnumValues<AudioClipType>()) {
        trigger->clipType = kind;
        trigger->OnPointerClick({});
    }
    audio->PlayUISound("nothing");
    audio->PlaySceneSound("Nowhere", "appear_plants");
    audio->PlayCachedSound("CoinHit", 1);
    // The two unknown names leave no entry. The last one comes from PlayCachedSound, which was
    // asked for CoinHit in another case.
    EXPECT_THAT(PlayedSounds::Take(), ElementsAre("appear_plants", "ui_button", "ui_click", "ui_window_close",
                                                  "ui_window_out", "touchcoin", "Reward", "TreasureChest", "coinhit"));
}

TEST_F(AudioManagerTest, TheAdvertisementFactorScalesTheStartingVolumes)
{
    const float full = audio->gameMusic->Volume();
    audio->SetADVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->gameMusic->Volume(), full / 2);
    audio->SetADVolume(2);
    EXPECT_FLOAT_EQ(audio->gameMusic->Volume(), full);
}

} // namespace
