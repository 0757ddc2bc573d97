/*
 * Follows the scene loader as it puts a level on top of the town and takes it away again behind a
 * loading screen. Most checks are about order: the level is prepared while the screen opens, comes
 * in once everything is covered, and the change is told after the level's objects have started.
 * The tests run frame by frame and compare the window's state, the loaded scenes and the recorded
 * changes. The last test feeds the loader answers about the player's location and reads the stored
 * flags.
 */
#include "game/SceneLoader.h"
#include "content/ResourceManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "game/screens/UISceneLoadingScreen.h"
#include "match3/board/content/ChipIndexDataBase.h"
#include "server/records/StateRecords.h"
#include "support/TownTest.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// The scene loader in the town: the level on top of it, and the answer of the location request.
class SceneLoaderTest : public TownTest {
protected:
    using Change = std::pair<std::string, std::string>;

    SceneLoaderTest()
    {
        // Where the start leaves it.
        SceneLoader::Instance()->LastSceneName = SceneLoader::Splash;
        SceneLoader::Instance()->CurrentSceneName = SceneLoader::Town;
        // Each change is kept as a pair of the scene left and the scene entered, so the tests can
        // check both their order and their number.
        SceneLoader::Instance()->OnSceneChanged.Add(
            [this](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    }

    std::vector<Change> changes;
};

TEST_F(SceneLoaderTest, ALevelLoadsOnTopOfTheTownAndLeavingItOnlyUnloadsIt)
{
    const auto loader = SceneLoader::Instance();
    loader->LoadMatch3();
    // A second request while the loading screen opens is ignored.
    loader->Load(SceneLoader::Town, SceneMode::Single);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneLoader::Level); }, 10));
    // The change is told later than the level counts as loaded, so it needs a wait of its own.
    ASSERT_TRUE(RunUntil([this] { return !changes.empty(); }, 10));
    EXPECT_EQ(changes, (std::vector<Change>{{SceneLoader::Town, SceneLoader::Level}}));
    EXPECT_EQ(SceneLoader::GetSceneLoadingProgressValue(), 1);

    // The reference turns false when its object is destroyed, which shows later whether the town
    // was kept or loaded again.
    const Ref<SceneObject> town = screen->Owner();
    loader->LoadGarden();
    // The repeated request must not lead to another change: after a further second there are still
    // only two.
    loader->LoadGarden();
    ASSERT_TRUE(RunUntil([this] { return changes.size() == 2; }, 10));
    RunSeconds(1);
    EXPECT_FALSE(Scenes::IsLoaded(SceneLoader::Level));
    EXPECT_TRUE(town) << "the town was loaded again";
    EXPECT_EQ(changes.back(), Change(SceneLoader::Level, SceneLoader::Town));
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(loader->LastSceneName, SceneLoader::Level);
    EXPECT_EQ(loader->CurrentSceneName, SceneLoader::Town);
}

TEST_F(SceneLoaderTest, TheLevelIsMadeWhileTheLoadingScreenOpensAndLetInOrLeftOnlyOnceItCoversAll)
{
    const auto loader = SceneLoader::Instance();
    const auto card =
        UIMainController::Instance()->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    ASSERT_TRUE(card);
    const auto chips = ResourceManager::GetChipIndexSettings();
    // If the templates were indexed already, finding them indexed later would prove nothing.
    ASSERT_FALSE(chips->IsIndexed());
    // Frames of the screen's opening, and whether the level was in, or had been read and made, or the board's
    // templates indexed, during them.
    const auto watchOpening = [&] {
        struct Seen {
            int frames = 0;
            bool levelIn = false, levelOut = false, made = false, indexed = false;
        } seen;
        // The limit on frames ends the loop if the screen does not open; the tests then fail at
        // the check that follows.
        while (!card->IsWindowCompletelyOpen() && seen.frames < 600) {
            RunFrames(1);
            ++seen.frames;
            // The frame in which the screen becomes fully open is left out, since from then on the
            // level may come in or go.
            if (card->IsWindowCompletelyOpen())
                break;
            (Scenes::IsLoaded(SceneLoader::Level) ? seen.levelIn : seen.levelOut) = true;
            // A progress of 0.9 means that the level has been read and made but is not yet let in.
            seen.made |= SceneLoader::GetSceneLoadingProgressValue() >= 0.9f;
            seen.indexed |= chips->IsIndexed();
        }
        return seen;
    };

    loader->LoadMatch3();
    const auto entering = watchOpening();
    ASSERT_TRUE(card->IsWindowCompletelyOpen());
    EXPECT_GT(entering.frames, 10);
    // The level may be ready by now, but it must not be in the scene while the town can still be
    // seen.
    EXPECT_FALSE(entering.levelIn);
    EXPECT_TRUE(entering.made) << "the level was not read and made while the screen opened";
    EXPECT_TRUE(entering.indexed) << "the board's templates were left to be indexed as the level starts";
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded(SceneLoader::Level); }, 10));
    // The way back starts only after the screen has closed, so that its second opening is watched
    // from the beginning.
    ASSERT_TRUE(RunUntil([&] { return card->IsWindowCompletelyClosed(); }, 10));

    loader->LoadGarden();
    const auto leaving = watchOpening();
    ASSERT_TRUE(card->IsWindowCompletelyOpen());
    // On the way out the level must be there in every frame watched, as the screen does not yet
    // hide it.
    EXPECT_FALSE(leaving.levelOut) << "the level went before the screen covered it";
    ASSERT_TRUE(RunUntil([this] { return changes.size() == 2; }, 10));
    EXPECT_FALSE(Scenes::IsLoaded(SceneLoader::Level));
}

TEST_F(SceneLoaderTest, TheLoadingScreenStartsToCloseInTheFrameTheLevelComesIn)
{
    const auto card =
        UIMainController::Instance()->GetWindow<UISceneLoadingScreen>(UIConstants::WINDOW_SCENE_LOADING_SCREEN);
    ASSERT_TRUE(card);
    // The handler below keeps a reference to this object, which is also the owner it is registered
    // under. The value -1 means that the level has not come in yet.
    struct Watch : std::enable_shared_from_this<Watch> {
        int frame = 0, cameIn = -1;
    };
    const auto watch = std::make_shared<Watch>();
    // The event is raised while a frame runs, so it notes the number of that frame. Only the first
    // arrival is kept.
    Scenes::SceneLoaded().Add(watch.get(), [&seen = *watch](const std::string& name) {
        if (name == SceneLoader::Level && seen.cameIn < 0)
            seen.cameIn = seen.frame;
    });

    SceneLoader::Instance()->LoadMatch3();
    int closing = -1, started = -1;
    // The counter moves on after all checks of a frame, so things that happen in the same frame
    // get the same number and can be compared.
    for (; watch->frame < 600 && started < 0; ++watch->frame) {
        // Read before the frame runs, because the screen may begin to close within it and would
        // then no longer count as open.
        const bool wasOpen = card->IsWindowCompletelyOpen();
        RunFrames(1);
        if (closing < 0 && card->CurrentState == WindowState::CloseAnimation) {
            closing = watch->frame;
            EXPECT_TRUE(wasOpen) << "the screen closed before it covered everything";
        }
        // The scene counts as loaded only after its objects have started, which is later than the
        // event that it came in. Until then no change may be told.
        if (Scenes::IsLoaded(SceneLoader::Level))
            started = watch->frame;
        else
            EXPECT_TRUE(changes.empty()) << "the change was told before the level's objects had all started";
    }
    ASSERT_GE(watch->cameIn, 0);
    EXPECT_EQ(closing, watch->cameIn) << "the closing did not start as the level came in";
    // The starting of the objects is spread behind the closing screen, so it has to end in a later
    // frame than the one in which the closing began.
    EXPECT_GT(started, closing) << "the level's objects did not start under the closing screen";
    ASSERT_TRUE(RunUntil([&] { return card->IsWindowCompletelyClosed(); }, 10));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SceneLoaderTest, TheLocationAnswerMarksAChineseCountryAndConsentIsRecordedWhateverItSays)
{
    struct Case {
        std::string status, country;
        int chinese; ///< -1: left as it was
    };
    // A list of countries counts if CN is among them, as in "HK,CN". An empty country or a failed
    // request says nothing, so the flag keeps its -1.
    for (const Case& c : {Case{"ok", "CN", 1}, Case{"ok", "HK,CN", 1}, Case{"ok", "DE", 0}, Case{"ok", "", -1},
                          Case{"WWWerror", "CN", -1}}) {
        KeyValueStore::SetInt("isCNUser", -1);
        KeyValueStore::DeleteKey("agreePrivacyPolicy");
        CityCountryResponse answer;
        answer.SetStatus(c.status);
        answer.country = c.country;
        answer.city = "Town";
        SceneLoader::Instance()->GetLocationCallback(answer);
        // The fallback of -2 is a value that no case expects, so a missing key cannot pass for one
        // left at -1.
        EXPECT_EQ(KeyValueStore::GetInt("isCNUser", -2), c.chinese) << c.status << " " << c.country;
        EXPECT_EQ(KeyValueStore::GetInt("agreePrivacyPolicy", 0), 1);
    }
    // The two cases after "DE" carry no usable country, so neither may overwrite it.
    EXPECT_EQ(SceneLoader::Instance()->country, "DE");
}

} // namespace
