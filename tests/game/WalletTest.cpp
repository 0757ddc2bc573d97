/*
 * Checks the player's coins, boosters, hearts and timed bonuses, above all that they survive a
 * restart and are paid once. Most tests change the player through the game, restart it and compare
 * what comes back, so they show which actions save by themselves and which need an explicit save.
 * Time is not waited for: the clock is moved and a frame is run for the game to notice. One test
 * ends the purchase in a child process at one disk call after another, to see that no half of it
 * stays in the files.
 */
#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "game/SceneLoader.h"
#include "match3/level/LevelLoadController.h"
#include "player/boosters/BoostersSettings.h"
#include "social/inbox/RequestsManager.h"
#include "support/DiskCalls.h"
#include "support/PlayerTest.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class WalletTest : public PlayerTest {
protected:
    // A negative number sets the clock back. The frame afterwards is needed because the timers are
    // brought up to date as frames run.
    static void Pass(double minutes)
    {
        Clock::Jump(TimeSpan::FromMinutes(minutes));
        RunFrames();
    }
};

TEST_F(WalletTest, CoinsAreSpentOnlyWhenThereAreEnoughAndTheScreensHearOfIt)
{
    Game().SetCurrency(100, SoftCurrencyType::Coins);
    std::vector<std::pair<int, int>> changes;
    Game().OnCurrencyChanged.Add(
        [&](SoftCurrencyType, const auto& change) { changes.emplace_back(change.Old, change.New); });

    EXPECT_FALSE(Game().TrySpendCoins(101));
    // A negative price must be refused, or spending it would add coins.
    EXPECT_FALSE(Game().TrySpendCoins(-5));
    EXPECT_TRUE(Game().TrySpendCoins(60));
    Game().AddStars(5);
    // Setting a negative amount is cut off at 0, while adding one throws.
    Game().SetCurrency(-10, SoftCurrencyType::Coins);
    EXPECT_THROW(Game().AddCurrency(-1, SoftCurrencyType::Coins), Error);
    // Only the purchase and the cut to 0 are reported. The refused purchases are not, nor are the
    // stars, though the handler takes every currency.
    EXPECT_THAT(changes, ElementsAre(Pair(100, 40), Pair(40, 0)));

    Restart();
    // Spending saved the 40 coins by itself. The amount set to 0 afterwards was not saved, so the
    // restart brings the 40 back.
    EXPECT_EQ(Game().GetCoins(), 40);
    EXPECT_EQ(Game().GetStars(), 5);
}

TEST_F(WalletTest, TheSocialLoginGiftIsPaidOnceAndSaved)
{
    const int coins = Game().GetCoins();
    EXPECT_TRUE(Game().TryAddRewardFBCoins(500));
    Restart();
    EXPECT_FALSE(Game().TryAddRewardFBCoins(500));
    EXPECT_EQ(Game().GetCoins(), coins + 500);
}

TEST_F(WalletTest, TheCoinsSpentAreCountedUntilTheDayChanges)
{
    RunFrames();
    ASSERT_TRUE(Game().TrySpendCoins(10));
    RunFrames();
    EXPECT_EQ(Progress().devToDev.coinsSpent, 10);

    // Moves the saved time back by a day in place of moving the clock. The next frame sees another
    // day, clears the count and stores the present time.
    Progress().devToDev.lastSaveTime -= 24 * 3600;
    RunFrames();
    EXPECT_EQ(Progress().devToDev.coinsSpent, 0);
    EXPECT_EQ(Progress().devToDev.lastSaveTime, DateTimeUtils::GetCurrentTime());
}

TEST_F(WalletTest, BoughtBoostersSurviveARestartEvenFromInsideALevel)
{
    const int price = Game().BoostersSettings()->GetBoosterPrice(BoosterType::WoodenSpoon);
    // The second booster has to cost more than the first, so that coins for exactly one wooden
    // spoon purchase are too few for it.
    ASSERT_GT(Game().BoostersSettings()->GetBoosterPrice(BoosterType::PastryBag), price);
    Game().SetCurrency(price, SoftCurrencyType::Coins);
    // Makes the game believe it is inside a level, the case in which the purchase still has to be
    // saved.
    SceneLoader::Instance()->CurrentSceneName = "Match3Scene";
    EXPECT_FALSE(Game().UseBooster(BoosterType::WoodenSpoon));
    EXPECT_FALSE(Game().TryBuy3Boosters(BoosterType::PastryBag, true));
    ASSERT_TRUE(Game().TryBuy3Boosters(BoosterType::WoodenSpoon, true));

    Restart();
    // The price is for a pack of three and uses up all the coins.
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::WoodenSpoon), 3);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag), 0);
    EXPECT_EQ(Game().GetCoins(), 0);
}

TEST_F(WalletTest, BoostersBoughtInTheTownAndEndedAtAnyMomentTakeTheirPriceOnlyWithTheBoosters)
{
    const int price = Game().BoostersSettings()->GetBoosterPrice(BoosterType::WoodenSpoon);
    ASSERT_GT(price, 0);
    // Each round ends the purchase one disk call later than the round before. The limit of 50
    // keeps the loop from running on for ever.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 50) << "the purchase never ended by itself";
        // An earlier round may have completed the purchase and used up the coins.
        if (Game().GetCoins() < price)
            Game().AddCoins(price);
        const int coins = Game().GetCoins(), spoons = Game().GetBoosterCount(BoosterType::WoodenSpoon);
        // The child gets a copy of the game's memory but shares the files. The parent's restart
        // therefore reads exactly what the child had written when it ended.
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            disk_calls::KillBefore(step);
            Game().TryBuy3Boosters(BoosterType::WoodenSpoon, false);
            // Leaves at once, without the destructors and exit handlers of the test program, which
            // belong to the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(player, &status, 0);
        Restart();
        const int spent = coins - Game().GetCoins(), got = Game().GetBoosterCount(BoosterType::WoodenSpoon) - spoons;
        // Either nothing happened or all of it did: the full price for three boosters. Coins gone
        // without boosters, or boosters without a price, would mean that the two were saved apart.
        EXPECT_TRUE((spent == 0 && got == 0) || (spent == price && got == 3))
            << "killed before disk call " << step << ": " << spent << " coins spent for " << got << " boosters";
        // The child was not killed, so the purchase made fewer disk calls than this step and every
        // moment has been tried. Such an undisturbed purchase must have gone through.
        if (!WIFSIGNALED(status)) {
            EXPECT_EQ(spent, price);
            break;
        }
    }
}

TEST_F(WalletTest, TheGiftOfANewBoosterIsSavedAndPaidOnce)
{
    // Reaching the unlocking level is enough; the level need not be passed.
    Game().SetMatch3Level(Game().BoosterUnlockMinMatch3Level(BoosterType::OvenMitten));
    EXPECT_FALSE(Game().IsBoosterLocked(BoosterType::OvenMitten));
    EXPECT_TRUE(Game().IsBoosterLocked(BoosterType::PastryBag));
    Game().AddBoostersReward();
    Restart();
    // The second call, after the restart, must find the gift already given: the count stays at 3
    // and the introduction is scheduled once.
    Game().AddBoostersReward();
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::OvenMitten), 3);
    EXPECT_THAT(Progress().ScheduledFUEs, ElementsAre("unlock_booster_ovenmitten"));
}

TEST_F(WalletTest, HeartsComeBackOnePerPeriodAlsoWhileTheGameIsClosed)
{
    Progress().Hearts = 1;
    RunFrames();
    Storage().SaveAll();
    Restart();
    Pass(100);
    EXPECT_EQ(Game().GetHearts(), 4);
    // A heart takes 30 minutes. The 100 minutes give three hearts, 1 + 3 = 4, and use 10 minutes
    // of the next one, which leaves 20.
    EXPECT_EQ(Game().GetHeartRecoveryTimeLeft(), 20 * 60);

    // The save that holds the last heart must not owe it again.
    Restart();
    RunFrames();
    EXPECT_EQ(Game().GetHearts(), 4);

    // Ten hours would be enough for twenty hearts, but they stop at five and no further heart is
    // waited for.
    Pass(600);
    int untilFull = -1;
    EXPECT_EQ(Progress().Hearts, 5);
    EXPECT_FALSE(Game().IsWaitingForNextHeart(untilFull));
}

TEST_F(WalletTest, SettingTheClockBackDelaysTheNextHeartByHalfADayAtMost)
{
    Game().RemoveOneHeart();
    RunFrames();
    Pass(-3 * 24 * 60);
    // Three days back would otherwise make the heart wait more than three days; the wait is cut to
    // 12 hours.
    EXPECT_EQ(Game().GetHeartRecoveryTimeLeft(), 12 * 3600);
}

TEST_F(WalletTest, HeartsThatDoNotFitWaitInTheSavedInbox)
{
    Progress().Hearts = 4;
    Game().RefillHearts(3);
    Storage().SaveAll();
    // Emptied in memory, so that the requests found after the restart must come from the save.
    RequestsManager::Instance()->requestsToSave.clear();
    Restart();
    EXPECT_EQ(Progress().Hearts, 5);
    // Four hearts and three more make seven. Five fit, and each of the other two waits as a
    // request of its own.
    ASSERT_EQ(RequestsManager::Instance()->requestsToSave.size(), 2u);
    EXPECT_EQ(RequestsManager::Instance()->requestsToSave[0].pack, "CommonReward");
}

TEST_F(WalletTest, PeriodsStackAndRunOut)
{
    std::vector<bool> lives;
    Game().OnIsInfiniteLivesChange.Add([&](bool running) { lives.push_back(running); });
    Game().UseInfinityLives(600);
    Game().UseInfinityLives(600);
    Game().UseInfinityTimedStrippedBomb(300);
    Game().UseInfinityDoubleStar(900);
    // A second period is added to the first: 600 + 600 = 1200 seconds.
    EXPECT_EQ(Game().GetInfinityLivesTimeLeft(), 1200);
    EXPECT_TRUE(Game().GetIsBoosterInfinite(BoosterType::Bomb_H));
    // While lives are endless no heart is taken, and the call says so.
    EXPECT_FALSE(Game().TrySubstractHeart());

    // Six minutes are 360 seconds, past the 300 of the bomb but not the 900 of the double star.
    // With the next 15 minutes 1260 seconds have gone, which ends the lives too.
    Pass(6);
    EXPECT_FALSE(Game().IsInfiniteTimeStrippedBomb());
    EXPECT_TRUE(Game().IsInfiniteDoubleStar());
    Pass(15);
    EXPECT_FALSE(Game().IsInfiniteDoubleStar());
    EXPECT_EQ(Game().GetInfinityLivesTimeLeft(), 0);
    // Each start is reported, also the one that only makes the period longer, but the end is
    // reported once.
    EXPECT_THAT(lives, ElementsAre(true, true, false));
}

TEST_F(WalletTest, PeriodsResumeAfterARestartUnlessTheClockWasSetBack)
{
    Game().UseInfinityLives(600);
    Game().UseInfinityTimedRainbow(600);
    Game().UseInfinityDoubleChip(600);
    Storage().SaveAll();
    // With the clock unchanged all three periods go on. A clock one second behind is enough to end
    // all of them.
    for (const int secondsBack : {0, 1}) {
        Clock::Jump(TimeSpan::FromSeconds(-secondsBack));
        Restart();
        RunFrames();
        const std::vector<bool> running{Game().IsInfiniteLives(), Game().IsInfiniteTimeRainbow(),
                                        Game().IsInfiniteDoubleChip()};
        EXPECT_THAT(running, testing::Each(secondsBack == 0));
    }
}

TEST_F(WalletTest, EndingTheGameDuringALevelLosesIt)
{
    Progress().WinningStreak = 3;
    Game().Match3LevelStarted(true);
    // The save is made in the middle of the level, so the next start finds it begun and not
    // finished. It counts as lost: one of five hearts goes, the streak falls to 0 and the mark of
    // a begun level is cleared.
    Storage().SaveAll(true);
    Restart();
    EXPECT_EQ(Game().GetHearts(), 4);
    EXPECT_EQ(Game().GetWinningStreakValue(), 0);
    EXPECT_FALSE(Game().IsMatch3LevelWasStarted());
}

TEST_F(WalletTest, OnlyLevelsThatExistOrComeNextCanBeSet)
{
    Game().SetMatch3Level(10);
    for (const int level : {0, 100000})
        Game().SetMatch3Level(level);
    // Level 0 and a level far past the end are ignored, so the 10 set before them stays.
    EXPECT_EQ(Game().GetMatch3Level(), 10);
    Game().SetMatch3Level(3);
    // The highest level follows a level that is set, even downwards from 10 to 3.
    EXPECT_EQ(Game().GetMaxMatch3Level(), 3);
}

TEST_F(WalletTest, ChosenBoostersThatThePlayerOwnsLowerTheCompensation)
{
    auto& balance = Match3Engine::LevelLoadController::currLevelBalance;
    balance = std::make_shared<Match3Engine::LevelBalance>();
    balance->difficulty = 1;
    for (const BoosterType type : {BoosterType::Bomb_H, BoosterType::Bomb_Rainbow, BoosterType::Bomb_Square})
        Game().OnBoosterButtonClick(type);
    // Three boosters are chosen, but only two are owned; the square bomb stays chosen without
    // being in stock.
    Game().AddBooster(BoosterType::Bomb_H, 1);
    Game().AddBooster(BoosterType::Bomb_Rainbow, 1);
    Progress().CurrentP = 50;
    EXPECT_EQ(Game().GetBoosterCompensation(), 2);

    balance->difficulty = 3;
    // Each heart lost counts as a lost attempt, and together with the higher difficulty the three
    // losses raise the result from 2 to 42.
    for (int losses = 0; losses < 3; ++losses)
        Game().TrySubstractHeart();
    EXPECT_EQ(Game().GetBoosterCompensation(), 42);
    balance->levelP = 30;
    // The level's own value is taken off the result: 42 - 30 = 12.
    EXPECT_EQ(Game().GetBoosterCompensation(), 12);
}

} // namespace
