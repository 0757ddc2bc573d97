/*
 * Follows the player's state as the game is killed, restarted, put out of focus or reset. A
 * typical test sets the progress by hand, saves it and calls Restart, which builds the game again
 * from the save. The state in memory is then compared with the file, as the two can differ until
 * the next save. Absences are played by moving the clock, so no test has to wait for them.
 */
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/scene/Time.h"
#include "game/SceneLoader.h"
#include "game/settings/GameSettings.h"
#include "player/ProgressData.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/facebook/FacebookActions.h"
#include "social/inbox/MessagesManager.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

class LifecycleTest : public PlayerTest {
protected:
    // Looks the record up at each call, so that no test holds on to a reference across a Restart.
    static UserData& User() { return Storage().Data().userData; }
    // Drops the copy that the local storage keeps before asking again, so that the answer comes
    // from the file.
    static std::shared_ptr<SaveUserData> Reread()
    {
        Local().ClearSave();
        return Local().GetLocalSaves();
    }
};

TEST_F(LifecycleTest, AGameKilledDuringALevelLosesItAndTheNextSaveWritesTheLoss)
{
    for (const bool infinite : {false, true}) {
        Restart();
        Progress().WinningStreak = 3;
        Progress().LosingStreak = 1;
        Progress().Hearts = 5;
        if (infinite)
            Game().UseInfinityLives(3600);
        // Saved with this flag set, the file tells the next start that the level was never
        // finished.
        Game().Match3LevelStarted(true);
        Storage().SaveAll(true);

        Restart();
        EXPECT_FALSE(Game().IsMatch3LevelWasStarted()) << infinite;
        EXPECT_EQ(Game().GetWinningStreakValue(), 0) << infinite;
        EXPECT_EQ(Game().GetLosingStreakValue(), 2) << infinite;
        // Infinite lives spare the heart and nothing else: in both rounds the streaks go from 3 to
        // 0 and from 1 to 2.
        EXPECT_EQ(Game().GetHearts(), infinite ? 5 : 4) << infinite;
        // Saving waits while the game is rebuilt, so the file still tells of the level until the next save.
        EXPECT_TRUE(Reread()->progressData.Match3LevelStarted) << infinite;
        Storage().SaveAll(true);
        const auto saved = Reread();
        EXPECT_FALSE(saved->progressData.Match3LevelStarted) << infinite;
        EXPECT_EQ(saved->progressData.LosingStreak, 2) << infinite;
    }
}

TEST_F(LifecycleTest, ALevelLostOrQuitCostsOneHeartAlsoWhenTheGameEndsBeforeTheNextSave)
{
    Progress().Hearts = 5;
    Game().Match3LevelStarted(true);
    Storage().SaveAll(true);
    // No save is asked for after this loss. If the file still had the level as running, the
    // restart would count it as lost once more and leave 3 hearts.
    Game().TrySubstractHeart();
    Restart();
    EXPECT_EQ(Game().GetHearts(), 4);
    EXPECT_FALSE(Reread()->progressData.Match3LevelStarted);
}

TEST_F(LifecycleTest, TheHighestLevelCatchesUpWithTheCurrentOneButNotBeyondTheLastLevel)
{
    const int last = Game().GameSettings()->GetMaxMatch3Level(Match3Type::Default, "");
    // One case has 20 as its highest level and must lie below the last level for the cap to play
    // no part in it.
    ASSERT_GT(last, 20);
    struct Case {
        int current, highest, expected;
    };
    // The highest level is raised but not lowered: beside a current level of 10, a 5 becomes 10
    // and a 20 stays. Raising stops at the last level, yet a saved value of last + 1 is left as it
    // is.
    for (const auto [current, highest, expected] :
         {Case{10, 5, 10}, Case{10, 20, 20}, Case{last + 1, 1, last}, Case{last + 1, last + 1, last + 1}}) {
        Progress().Match3Level = current;
        Progress().MaxMatch3Level = highest;
        Storage().SaveAll(true);
        Restart();
        EXPECT_EQ(Progress().MaxMatch3Level, expected) << current << " " << highest;
        EXPECT_EQ(Progress().Match3Level, current);
    }
}

TEST_F(LifecycleTest, TheAbsenceCountsSecondsSinceTheLastSave)
{
    // A new player has no save time.
    Clock::Jump(TimeSpan::FromSeconds(500));
    EXPECT_EQ(Game().AbsenceTimeInMinutes(), 0);
    Storage().SaveAll(true);
    Clock::Jump(TimeSpan::FromSeconds(125));
    Restart();
    // The result is in seconds, so the jump of 125 seconds reads as 125. The 500 seconds before
    // the save play no part.
    EXPECT_EQ(Game().AbsenceTimeInMinutes(), 125);
    Game().ResetAbsenceTime();
    EXPECT_EQ(Game().AbsenceTimeInMinutes(), 0);
}

TEST_F(LifecycleTest, EachStartCountsALoginAndCarriesTheTimePlayedOn)
{
    User().loginCount = 4;
    User().onlineTime = 1000;
    Storage().SaveAll(true);
    Restart();
    // The restart alone does not count the login; that comes with the first frames.
    EXPECT_EQ(User().loginCount, 4);
    RunFrames(2);
    EXPECT_EQ(User().loginCount, 5);
    EXPECT_TRUE(Game().GameStarted());

    Game().OnApplicationFocus(false);
    // The engine's time, cut to whole seconds, is added to the 1000 from the save, so the time of
    // earlier runs is kept.
    EXPECT_EQ(User().onlineTime, 1000 + static_cast<int64_t>(Time::Now()));
    // The test asks for no save after the count went up, yet the file must have it once the focus
    // is lost.
    EXPECT_EQ(Reread()->userData.loginCount, 5);
}

TEST_F(LifecycleTest, TypedValuesAreKeptByKeyAndEveryChangeSaves)
{
    // Entries with an empty key are dropped wherever they stand, so one of the three is left.
    Game().SetUserInputDict({{"", "stray"}, {"name", "Ada"}, {"", "stray"}});
    EXPECT_EQ(Game().GetUserInput("name"), "Ada");
    EXPECT_EQ(Game().GetUserInputDict().size(), 1u);
    EXPECT_EQ(Game().GetUserInput("town"), std::nullopt);

    Storage().SaveAll(true);
    const std::string saved = Files::Read(LocalStorage::SavePath()).value();
    // An empty key is refused and an equal value is no change, so neither call may alter the file.
    Game().SetUserInput("", "nobody");
    Game().SetUserInput("name", "Ada");
    EXPECT_EQ(Files::Read(LocalStorage::SavePath()), saved);

    Game().SetUserInput("name", "Bea");
    EXPECT_EQ(Game().GetUserInput("name"), "Bea");
    EXPECT_EQ(Game().GetUserInputDict().size(), 1u);
    // In the saved record the field called name holds the typed text and not its key.
    EXPECT_EQ(Reread()->userData.userInputs.at(0).name, "Bea");
    Game().SetUserInput("town", "Orvandel");
    EXPECT_EQ(Reread()->userData.userInputs.size(), 2u);
}

TEST_F(LifecycleTest, ASoftResetWaitsForTheNextSceneAndComesBeforeTheTownIsSetUp)
{
    std::vector<std::string> order;
    Game().OnSoftReset.Add([&] { order.push_back("reset"); });
    Game().OnGardenLoaded = [&] { order.push_back("town"); };
    const int coins = Game().GetCoins();
    Storage().SaveAll(true);
    const std::string saved = Files::Read(LocalStorage::SavePath()).value();
    Game().SoftReset();
    // These coins come after the reset was asked for. Saving is held back by then, so they do not
    // reach the file and are gone once the game is built again.
    Game().AddCoins(10);
    EXPECT_EQ(Files::Read(LocalStorage::SavePath()), saved);
    EXPECT_TRUE(order.empty());

    // The game is built again from the save, and saved at once.
    Clock::Jump(TimeSpan::FromSeconds(5));
    Game().SceneManager_activeSceneChanged("Elsewhere", SceneLoader::Town);
    EXPECT_THAT(order, testing::ElementsAre("reset", "town"));
    EXPECT_EQ(Game().GetCoins(), coins);
    EXPECT_FALSE(Storage().WaitForReapply);
    EXPECT_NE(Files::Read(LocalStorage::SavePath()), saved);

    // Built twice now, the game still hears each social login and logout once.
    FacebookActions::OnFbLoginCallback.Remove(&Game(), &GameController::OnFbLogin);
    FacebookActions::OnFbLogout.Remove(&Game(), &GameController::OnFbLogout);
    // The mailbox waits for the login too.
    FacebookActions::OnFbLoginCallback.RemoveAll(MessagesManager::Instance().Get());
    EXPECT_TRUE(FacebookActions::OnFbLoginCallback.IsEmpty());
    EXPECT_TRUE(FacebookActions::OnFbLogout.IsEmpty());
}

} // namespace
