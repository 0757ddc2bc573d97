/*
 * Plays a level of one move to its end and checks the windows that follow: the offers to go on,
 * the quit question and the try-again window. A test sets deals, purse or progress first, then
 * either spends the move or pauses the session and opens a window itself. Scripts tap and wait
 * like a player, while direct method calls reach actions that must hold whatever the buttons
 * allow. Results are read from coins, lives, moves and the static state of the controllers.
 */
#include "match3/screens/endings/LevelEnding.h"

#include "analytics/Match3AnalyiticsController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "gametool/script/Script.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/endings/UILizardRunAwayWindow.h"
#include "match3/screens/endings/UIOutOfMovesBombCountdownWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindow.h"
#include "match3/screens/endings/UIOutOfMovesWindowSmall.h"
#include "match3/screens/endings/UIQuitMatch3Window.h"
#include "match3/screens/endings/UITimeUpWindow.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/rules/CollectLevelLogic.h"
#include "platform/DesktopAdvertising.h"
#include "player/ProgressData.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/UIAdvertisementButton.h"
#include "support/BoardTest.h"
#include "ui/windows/UIMainController.h"

using gametool::Play;

namespace {

/// Room in UI units that a button's label keeps from the icon beside it and from the button's end.
constexpr float MinLabelClearance = 24;

/// A level with one move, for a player with 1000 coins and three lives.
class LevelEndingTest : public BoardTest {
protected:
    LevelEndingTest() { Play("own 1000 coins\nown 3 lives\nlevel tests/levels/endings/one_move.xml"); }

    static GameSettings& Settings() { return *GameController::Instance()->GameSettings(); }
    // Spends the only move and returns once the window is open, so anything that window should
    // read on opening has to be set before this call.
    static void RunOutOfMoves() { Play("swap 3,1 2,1\nwait-for window OutOfMoves"); }

    // Finds a window by its name whether or not it is open, so that data can be set before it is
    // shown.
    template <class T>
    static Ref<T> Window(const std::string& name)
    {
        return UIMainController::Instance()->GetWindow<T>(name);
    }

    // Opens the lizard window without playing up to it, and with no goals. failNumber counts from
    // zero into lostLizardDeals: with prices 100 and 400, 0 offers 100.
    static void LetLizardEscape(int failNumber)
    {
        Session().PauseSession();
        Window<UILizardRunAwayWindow>("LizardRunAway")->SetData({}, failNumber)->OpenWindow();
        Play("wait-for window LizardRunAway");
    }
};

TEST_F(LevelEndingTest, ADealGivesItsBoosters)
{
    // Both stocks are emptied next, so the 1 and 2 owned at the end can come only from the deal.
    // The price leaves 1000 - 300 = 700 coins, and the 4 moves add to none left.
    Settings().failDeals = {{.OvenMittenCount = 1, .WoodenSpoonCount = 2, .price = 300, .moves = 4}};
    Play("own 0 WoodenSpoon\nown 0 OvenMitten");
    RunOutOfMoves();
    Play(R"(tap OutOfMoves/Buy
            wait-for playable
            expect moves 4
            expect owns 700 coins
            expect owns 2 WoodenSpoon
            expect owns 1 OvenMitten)");
}

TEST_F(LevelEndingTest, OnlyTheBombDealShowsItsFlyingFishAndPlusSigns)
{
    // The same deal is shown in two windows. The ordinary one leaves out the fish and needs one
    // slot and no plus sign; the bomb window shows both boosters. Only the fish count is 2, so the
    // text 2 in Slot2 places the fish there.
    Settings().failDeals = {{.Bomb_FishFlyCount = 2, .WoodenSpoonCount = 1, .price = 300, .moves = 4}};
    RunOutOfMoves();
    Play("expect object OutOfMoves/Slot1\nexpect not object OutOfMoves/Slot2\nexpect not object OutOfMoves/Plus1");
    Window<UIOutOfMovesWindow>("OutOfMoves")->CloseWindow();
    const auto bomb = Window<UIOutOfMovesBombCountdownWindow>("OutOfMovesBombCountdown");
    bomb->SetData({}, 1, {})->OpenWindow();
    Play(R"(wait-for window OutOfMovesBombCountdown
            expect object OutOfMovesBombCountdown/Slot1
            expect text 2 OutOfMovesBombCountdown/Slot2
            expect object OutOfMovesBombCountdown/Plus1
            expect object OutOfMovesBombCountdown/Slot2
            expect object OutOfMovesBombCountdown/Plus2
            expect not object OutOfMovesBombCountdown/Slot3)");
}

TEST_F(LevelEndingTest, NothingIsTakenForADealWithoutMovesOrBeyondThePurse)
{
    // The first two deals can be paid for but grant no moves; the last grants 5 but costs one coin
    // more than the player owns.
    Settings().failDeals = {{.price = 300, .moves = 0}, {.price = 300, .moves = 0}, {.price = 1001, .moves = 5}};
    RunOutOfMoves();
    for (const int failNumber : {1, 2}) {
        const auto window = Window<UIOutOfMovesWindow>("OutOfMoves");
        // Calls the purchase directly, so the refusal has to come from the action and not from a
        // disabled button.
        window->SetData({}, failNumber)->OnClickButtonContinueWGold();
        // The second of waiting gives a wrong purchase time to show before the coins and moves are
        // read.
        Play("wait 1\nexpect window OutOfMoves\nexpect owns 1000 coins\nexpect moves 0");
    }
}

TEST_F(LevelEndingTest, NoWindowSellsADealThatCannotLetTheLevelGoOn)
{
    // Without time a timed level stays over, and without countdown moves the bomb goes off at once.
    Settings().failDeals = {{.price = 300, .time = 0, .moves = 0}};
    // Nothing is played here, so the level keeps its one move. That is why the bomb part ends with
    // 1 move, not 0.
    Session().PauseSession();
    const auto timeUp = Window<UITimeUpWindow>("TimeUp");
    timeUp->SetData({}, 1)->OpenWindow();
    Play("wait-for window TimeUp");
    timeUp->ButtonPlayAction();
    Play("wait 1\nexpect window TimeUp\nexpect owns 1000 coins");
    timeUp->CloseWindow();

    const auto bomb = Window<UIOutOfMovesBombCountdownWindow>("OutOfMovesBombCountdown");
    bomb->SetData({}, 1, {})->OpenWindow();
    Play("wait-for window OutOfMovesBombCountdown");
    bomb->OnClickButtonContinueWGold();
    Play("wait 1\nexpect window OutOfMovesBombCountdown\nexpect owns 1000 coins\nexpect moves 1");
}

TEST_F(LevelEndingTest, TheTimeUpPriceIsRedOnlyWhileThePurseIsShort)
{
    Settings().failDeals = {{.price = 300, .time = 20}};
    Session().PauseSession();
    const auto timeUp = Window<UITimeUpWindow>("TimeUp");
    // Reads the colour anew at each call, since the same window is opened again for every purse.
    const auto price = [&timeUp] {
        return timeUp->Owner()->FindDescendant("Price")->GetComponent<engine::Text>()->color;
    };
    // 299 and 300 lie on either side of the price. The order switches between short and
    // sufficient, so the colour must change in both directions on a window that is used again.
    for (const auto& [coins, red] : {std::pair{100, true}, {300, false}, {299, true}, {1000, false}}) {
        Play("own " + std::to_string(coins) + " coins");
        timeUp->SetData({}, 0)->OpenWindow();
        Play("wait-for window TimeUp");
        // Red is taken here as anything other than the default colour, which leaves the exact
        // shade free.
        EXPECT_EQ(price() != engine::Color(), red) << coins;
        timeUp->CloseWindow();
        Play("wait-for closed TimeUp");
    }
}

TEST_F(LevelEndingTest, TheSmallOutOfMovesWindowIsLeftOnlyForTheFullOne)
{
    Session().PauseSession();
    const auto small = Window<UIOutOfMovesWindowSmall>("OutOfMovesSmall");
    // The second round shows that the closing of the first, with its repeated tap, leaves nothing
    // behind that blocks the window or its way to the full one.
    for (int opening = 0; opening < 2; ++opening) {
        small->SetData(Match3Engine::CollectLevelLogic::Current()->GetMainTaskList(), 1)->OpenWindow();
        // Offline, buying tells so; without an offer in the store it changes nothing, and the back key neither.
        Play(R"(wait-for window OutOfMovesSmall
                expect text "500 coins" OutOfMovesSmall
                expect sound GameOver
                tap OutOfMovesSmall/Buy
                wait-for window LostConnection
                tap LostConnection/Close
                wait-for closed LostConnection
                back
                wait 0.5
                expect window OutOfMovesSmall
                expect owns 1000 coins
                expect owns 3 lives
                tap OutOfMovesSmall/Close
                tap --anyway OutOfMovesSmall/Close
                wait-for window OutOfMoves
                expect closed OutOfMovesSmall
                expect object OutOfMoves/Missed
                sounds)");
        // The list is compared whole, so a small window or connection notice left open would fail
        // here as well.
        EXPECT_EQ(UIMainController::Instance()->GetAllActiveWindowNameId(), "OutOfMoves|Match3Window");
        Window<UIOutOfMovesWindow>("OutOfMoves")->CloseWindow();
        Play("wait-for closed OutOfMoves");
    }
}

TEST_F(LevelEndingTest, TheSellingWindowsLetGoOfTheirGoalsOnClosing)
{
    Session().PauseSession();
    const auto goals = Match3Engine::CollectLevelLogic::Current()->GetMainTaskList();
    // Counts the goal rows that a window holds at the moment of the call.
    const auto rows = [](Ref<UIBaseWindow> window) { return window->Owner()->FindDescendant("Goals")->ChildCount(); };
    // All three get the same list before the first one opens. Each must build one row for the
    // level's single goal and drop it on closing, so that rows cannot pile up over later openings.
    const std::vector<Ref<UIBaseWindow>> windows{
        Window<UITimeUpWindow>("TimeUp")->SetData(goals, 0),
        Window<UILizardRunAwayWindow>("LizardRunAway")->SetData(goals, 0),
        Window<UIOutOfMovesBombCountdownWindow>("OutOfMovesBombCountdown")->SetData(goals, 4, nullptr)};
    for (const Ref<UIBaseWindow>& window : windows) {
        window->OpenWindow();
        Play("wait-for window " + window->nameId);
        EXPECT_EQ(rows(window), 1) << window->nameId;
        window->CloseWindow();
        Play("wait-for closed " + window->nameId);
        EXPECT_EQ(rows(window), 0) << window->nameId;
    }
}

TEST_F(LevelEndingTest, TheBombDealsBoostersShowAtTheirOwnSize)
{
    Session().PauseSession();
    const auto window = Window<UIOutOfMovesBombCountdownWindow>("OutOfMovesBombCountdown");
    window->SetData({}, 4, nullptr)->OpenWindow();
    Play("wait-for window OutOfMovesBombCountdown");
    const auto slot = window->Owner()->FindDescendant("Slot1")->GetComponent<engine::Image>();
    // The size of a hidden slot would prove nothing, so the test stops here if no booster is
    // shown.
    ASSERT_TRUE(slot->Owner()->IsActive());
    EXPECT_EQ(engine::RectTransform::Of(slot->Owner()).Size(), slot->NativeSize());
}

TEST_F(LevelEndingTest, QuittingWithTheLastLifeLeavesTheLevelAndOffersLives)
{
    // Any value but zero would do: the reset to 0 further down is the sign that the level was
    // left.
    Match3AnalyiticsController::retries = 4;
    // Read before quitting, because what is expected of OnGardenLoaded depends on it: the callback
    // is set only for a player without boosters.
    const bool boosters = GameController::Instance()->IsAnyBoosterExists();
    // The first back opens the question and the second must not close it, since Quit is tapped in
    // it afterwards. The repeated tap on Quit must do no further harm: one life goes and the coins
    // stay.
    Play(R"(own 1 lives
            back
            wait-for window QuitMatch3PopUp
            expect object QuitMatch3PopUp/Missed
            back
            tap QuitMatch3PopUp/Quit
            tap --anyway QuitMatch3PopUp/Quit
            wait-for closed QuitMatch3PopUp
            expect owns 0 lives
            expect owns 1000 coins)");
    EXPECT_EQ(Match3AnalyiticsController::retries, 0) << "the level is left";
    EXPECT_EQ(static_cast<bool>(GameController::Instance()->OnGardenLoaded), !boosters);
    EXPECT_EQ(Window<UIQuitMatch3Window>("QuitMatch3PopUp")->Owner()->FindDescendant("Goals")->ChildCount(), 0);
    // With no life left, quitting must not end in the try-again window.
    EXPECT_FALSE(Window<UITryLevelAgainWindow>("TryLevelAgain")->IsWindowVisible());
}

TEST_F(LevelEndingTest, GivingUpTwiceTakesOneLife)
{
    Session().PauseSession();
    const auto timeUp = Window<UITimeUpWindow>("TimeUp");
    timeUp->SetData({}, 1)->OpenWindow();
    Play("wait-for window TimeUp");
    // Two calls in direct succession, with no frame between them, must count as one defeat: 3
    // lives become 2.
    timeUp->ButtonCloseAction();
    timeUp->ButtonCloseAction();
    Play("wait-for window TryLevelAgain\nexpect owns 2 lives");

    // Playing again costs no life by itself, so the lizard's single defeat brings the 2 lives to
    // 1.
    Play("tap TryLevelAgain/Play\nwait-for playable");
    LetLizardEscape(0);
    const auto lizard = Window<UILizardRunAwayWindow>("LizardRunAway");
    lizard->ButtonCloseAction();
    lizard->ButtonCloseAction();
    Play("wait-for window TryLevelAgain\nexpect owns 1 lives");
}

TEST_F(LevelEndingTest, GivingUpOnTimeOrALizardShowsWhatWasCollectedInTheTryAgainWindow)
{
    Session().PauseSession();
    const auto goals = Match3Engine::CollectLevelLogic::Current()->GetMainTaskList();
    // The test goes on to use front(), which needs a goal to be there.
    ASSERT_EQ(goals.size(), 1u);
    // Exactly the needed amount is the lowest count that meets the goal.
    goals.front()->SetCollected(goals.front()->Need());
    // Looks the row up at each call, because the window is filled again on a later opening. Null
    // stands for anything but exactly one row, which the assertions catch before the row is used.
    const auto row = [] {
        const auto list = Window<UITryLevelAgainWindow>("TryLevelAgain")->Owner()->FindDescendant("Goals");
        return list->ChildCount() == 1 ? list->Child(0)->GetComponent<UICollectTaskInfo>() : nullptr;
    };
    // SetData must have been called on the window beforehand. The close action comes as a function
    // because each caller holds the concrete window type; it runs twice, so a repeated call must
    // not spoil what the next window shows.
    const auto giveUp = [](Ref<UIFailWindow> window, const std::function<void()>& close) {
        window->OpenWindow();
        Play("wait-for window " + window->nameId);
        close();
        close();
        Play("wait-for window TryLevelAgain");
    };

    const auto timeUp = Window<UITimeUpWindow>("TimeUp");
    timeUp->SetData(goals, 1);
    giveUp(timeUp, [timeUp] { timeUp->ButtonCloseAction(); });
    ASSERT_TRUE(row());
    EXPECT_EQ(row()->Count, goals.front()->Need());
    EXPECT_FALSE(row()->NotCompleteIcon->Owner()->IsActive()) << "a met goal shows as met";

    Play("tap TryLevelAgain/Play\nwait-for playable");
    // The replay runs again, so it has to be paused again before the next window is opened by
    // hand.
    Session().PauseSession();
    // These goals were taken before the replay and go to the lizard window as they are. A count of
    // 2 falls short, so the row must now show the mark that was hidden for the met goal.
    goals.front()->SetCollected(2);
    const auto lizard = Window<UILizardRunAwayWindow>("LizardRunAway");
    lizard->SetData(goals, 0);
    giveUp(lizard, [lizard] { lizard->ButtonCloseAction(); });
    ASSERT_TRUE(row());
    EXPECT_EQ(row()->Count, 2);
    EXPECT_TRUE(row()->NotCompleteIcon->Owner()->IsActive());
}

TEST_F(LevelEndingTest, TheTutorialsMovesAreFree)
{
    // Set before the window opens, so that it shows Free in place of a price; buying then leaves
    // all 1000 coins.
    Window<UIOutOfMovesWindow>("OutOfMoves")->SetFUEMode(true);
    RunOutOfMoves();
    Play("expect text Free OutOfMoves\ntap OutOfMoves/Buy\nwait-for playable\nexpect owns 1000 coins");
}

TEST_F(LevelEndingTest, APlayerWithAGiftToLoseIsWarnedFirst)
{
    // One level beyond the opening of the gift gives the player something to lose. The first tap
    // on Close then only shows the notice, with 3 lives kept, and the second gives up and takes
    // one.
    GameController::GetProgress().MaxMatch3Level = Settings().ChefsGiftOpenLevel + 1;
    RunOutOfMoves();
    Play(R"(tap OutOfMoves/Close
            expect object GiftNotice
            expect owns 3 lives
            tap OutOfMoves/Close
            wait-for window TryLevelAgain
            expect owns 2 lives)");
}

TEST_F(LevelEndingTest, WithoutALifeTheTryAgainWindowStays)
{
    // Giving up takes this last life, so Play in the next window has none to start with and must
    // neither load a level nor close the window.
    Play("own 1 lives");
    RunOutOfMoves();
    Play("back\nwait-for window TryLevelAgain\ntap TryLevelAgain/Play\nwait 1\nexpect window TryLevelAgain\nexpect not "
         "playable");
}

TEST_F(LevelEndingTest, ABoosterInStockCanBeChosenForTheNextTry)
{
    // Progress has to reach the unlock level, or the square bomb could not be chosen.
    GameController::GetProgress().MaxMatch3Level = Settings().BombForTaskWindowUnlockLevel;
    RunOutOfMoves();
    // BoosterA is tapped on and off again, BoosterB once, so only B stays chosen. Choosing spends
    // nothing: both square bombs are still owned.
    Play(R"(own 2 Bomb_Square
            own 1 Bomb_H
            back
            wait-for window TryLevelAgain
            tap TryLevelAgain/BoosterA
            tap TryLevelAgain/BoosterB
            tap TryLevelAgain/BoosterA
            expect object BoosterB/Chosen
            expect not object BoosterA/Chosen
            expect owns 2 Bomb_Square)");
    EXPECT_EQ(GameController::Instance()->selectedBoosters(), std::vector{BoosterType::Bomb_Square});
}

TEST_F(LevelEndingTest, RetryingASideTrackKeepsTheMainProgress)
{
    const auto window = Window<UITryLevelAgainWindow>("TryLevelAgain");
    // The window is given level 2. The main progress must still be GuestLevelNumber after the
    // retry, not this number.
    window->SetData(2, false);
    window->OpenWindow();
    // Set just before the retry, which has to look at the track of that moment.
    Match3Engine::LevelLoadController::Match3Type = Match3Type::KT318;
    window->ButtonRetryAction();
    EXPECT_EQ(GameController::GetProgress().Match3Level, gametool::GuestLevelNumber);
}

TEST_F(LevelEndingTest, TryingAgainNamesTheLevelJustPlayed)
{
    // A number that differs from the level being played. The window must name the played level,
    // 900, and playing again must put that level back into the progress.
    GameController::GetProgress().Match3Level = 7;
    RunOutOfMoves();
    Play(R"(back
            wait-for window TryLevelAgain
            expect text 900 TryLevelAgain
            tap TryLevelAgain/Play
            wait-for playable
            expect moves 1)");
    EXPECT_EQ(GameController::GetProgress().Match3Level, gametool::GuestLevelNumber);
}

TEST_F(LevelEndingTest, TheTryAgainLabelKeepsClearOfItsHeartAndOfTheButtonsEnd)
{
    RunOutOfMoves();
    Play("back\nwait-for window TryLevelAgain");
    const auto play = Window<UITryLevelAgainWindow>("TryLevelAgain")->Owner()->FindDescendant("Play");
    const auto label = play->FindDescendant("Label")->GetComponent<engine::Text>();
    // Every distance is measured in the label's own space, so the button, the heart and the
    // letters can be compared.
    const engine::RectTransform& box = engine::RectTransform::Of(label->Owner());
    // Where a point of another rectangle lies along the label's line.
    const auto along = [&](Ref<SceneObject> object, float share) {
        // A share of 0 is the left edge and 1 the right: with x = -50 and width 100, share 1 gives
        // 50. The point goes through screen space because the two rectangles have different local
        // spaces.
        const engine::RectTransform& other = engine::RectTransform::Of(object);
        const engine::Rect& local = other.LocalRect();
        return box.ScreenToLocal(other.LocalToScreen({local.x + share * local.width, local.Center().y})).x;
    };
    // Measured at the letters and not at the label's rectangle, which may be wider than its text.
    // The index CharacterCount() gives the end of the last letter.
    const float letters = label->EdgeOfCharacter(0);
    const float lettersEnd = label->EdgeOfCharacter(label->CharacterCount());
    // The heart stands before the text, so its right edge is compared with the first letter; the
    // next check takes the button's right end and the last letter.
    EXPECT_GE(letters - along(play->FindDescendant("Life"), 1), MinLabelClearance);
    EXPECT_GE(along(play, 1) - lettersEnd, MinLabelClearance);
    EXPECT_FALSE(label->Overflows());
}

TEST_F(LevelEndingTest, ALaterOpeningForgetsTheGoalsAndTheReplayOfTheOneBefore)
{
    RunOutOfMoves();
    Play("back\nwait-for window TryLevelAgain");
    // A goal row shows only whether the goal was met, at four fifths of its size.
    const auto row = [] {
        const auto goals = Window<UITryLevelAgainWindow>("TryLevelAgain")->Owner()->FindDescendant("Goals");
        return goals->ChildCount() == 1 ? goals->Child(0)->GetComponent<UICollectTaskInfo>() : nullptr;
    };
    ASSERT_TRUE(row());
    // The single swap collected 3 of the 99 needed, so the goal is missed.
    EXPECT_EQ(row()->Count, 3);
    EXPECT_EQ(row()->Need, 99);
    EXPECT_TRUE(row()->NotCompleteIcon->Owner()->IsActive());
    EXPECT_FALSE(row()->Counter->Owner()->IsActive());
    EXPECT_FALSE(row()->redCount->Owner()->IsActive());
    EXPECT_FLOAT_EQ(row()->Owner()->LocalScale().x, 0.8f);

    const auto window = Window<UITryLevelAgainWindow>("TryLevelAgain");
    window->CloseWindow();
    Play("wait-for closed TryLevelAgain");
    // Opened as a replay, the window must show a fresh goal with 0 collected, not the 3 from the
    // lost try, and no broken heart.
    window->SetData(gametool::GuestLevelNumber, true);
    window->OpenWindow();
    Play("wait-for window TryLevelAgain\nexpect not object TryLevelAgain/BrokenHeart");
    ASSERT_TRUE(row());
    EXPECT_EQ(row()->Count, 0);
    EXPECT_EQ(row()->Need, 99);
    window->CloseWindow();
    Play("wait-for closed TryLevelAgain");
    // The flag is turned off again to show that the window does not hold on to the earlier replay:
    // the broken heart returns.
    window->SetData(gametool::GuestLevelNumber, false);
    window->OpenWindow();
    Play("wait-for window TryLevelAgain\nexpect object TryLevelAgain/BrokenHeart");
}

TEST_F(LevelEndingTest, TheCloseButtonOfTryAgainLeavesTheLevel)
{
    RunOutOfMoves();
    Play("back\nwait-for window TryLevelAgain");
    // Set only after the window is open, so that the 0 read below can come only from its Close
    // button.
    Match3AnalyiticsController::retries = 4;
    Play("tap TryLevelAgain/Close\nwait-for closed TryLevelAgain");
    EXPECT_EQ(Match3AnalyiticsController::retries, 0);
}

TEST_F(LevelEndingTest, ALizardCountPastTheTableOffersTheDealLastOfferedAndItIsPaidOnce)
{
    // Two deals make 0 and 1 the valid numbers, so 2 is the first one past the table.
    Settings().lostLizardDeals = {{.price = 100}, {.price = 400}};
    // Before any deal was offered, one past the table costs nothing.
    LetLizardEscape(2);
    Play("tap LizardRunAway/Buy\nwait-for closed LizardRunAway\nexpect owns 1000 coins");
    // Offers the deal for 100, which becomes the one last offered, and is closed without buying.
    LetLizardEscape(0);
    // The window keeps the table that it first read.
    Settings().lostLizardDeals = {{.price = 900}};
    Window<UILizardRunAwayWindow>("LizardRunAway")->CloseWindow();
    Play("wait-for closed LizardRunAway");
    // Far past the table, so the deal for 100 comes back, neither the last entry at 400 nor the
    // new one at 900. Back must leave the window open, and the repeated tap must not pay again:
    // 1000 - 100 = 900.
    LetLizardEscape(7);
    Play(R"(expect text 100 LizardRunAway/Buy/Price
            back
            wait 1
            tap LizardRunAway/Buy
            tap --anyway LizardRunAway/Buy
            wait-for closed LizardRunAway
            expect owns 900 coins)");
}

TEST_F(LevelEndingTest, WithoutLizardDealsOneCanOnlyGiveUp)
{
    // An empty table must hide the Buy button. The first tap on Close still costs nothing; the
    // second gives up, and the repeated one must not take another life.
    Settings().lostLizardDeals.clear();
    LetLizardEscape(0);
    Play(R"(expect not object LizardRunAway/Buy
            tap LizardRunAway/Close
            expect owns 3 lives
            tap LizardRunAway/Close
            tap --anyway LizardRunAway/Close
            wait-for window TryLevelAgain
            expect owns 2 lives)");
}

TEST_F(LevelEndingTest, AVideoWatchedToTheEndGivesThreeMovesAndOneSkippedGivesNone)
{
    GameController::GetProgress().MaxMatch3Level = 30;
    auto& network = platform::Advertising::Use<platform::DesktopAdvertising>();
    // The network is made ready before the manager chooses its source, so that there is a video to
    // offer.
    network.mode = platform::AdvertisingMode::Ready;
    AdvertisementManager::CreateInstance(true)->ChooseSource();
    // Without a wheel of fortune the video itself wins the moves.
    const Ref<UIBaseWindow> noWheel = SceneObject::Create("Turnplate")->AddComponent<UIBaseWindow>();
    // The name is given before AddWindow, so the plain window is registered as Turnplate and
    // stands in the wheel's place.
    noWheel->nameId = "Turnplate";
    UIMainController::Instance()->AddWindow(noWheel);
    RunOutOfMoves();
    // The first video is skipped after a second and must leave the window as it was. The second
    // runs for 6 seconds before it is closed and brings 3 moves at no cost in coins.
    Play(R"(wait 1
            tap OutOfMoves/Video
            wait 1
            tap VideoScreen/Skip
            wait 1
            expect window OutOfMoves
            tap OutOfMoves/Video
            wait 6
            tap VideoScreen/Close
            wait-for playable
            expect moves 3
            expect owns 1000 coins)");
}

TEST_F(LevelEndingTest, WhileTheWheelIsOpenItsVideoLeavesTheOutOfMovesWindowAlone)
{
    GameController::GetProgress().MaxMatch3Level = 30;
    auto& network = platform::Advertising::Use<platform::DesktopAdvertising>();
    network.mode = platform::AdvertisingMode::Ready;
    AdvertisementManager::CreateInstance(true)->ChooseSource();
    RunOutOfMoves();
    // No replacement is registered in this test, so the same button opens the wheel.
    Play("wait 1\ntap OutOfMoves/Video\nwait 1\nexpect window Turnplate");
    // The wheel's stop button plays a video of the same placement.
    Ref<UIAdvertisementButton> video;
    // Hidden buttons are searched too, since the one for this placement may be inactive while the
    // wheel is open.
    for (const auto& button : Window<UIOutOfMovesWindow>("OutOfMoves")
                                  ->Owner()
                                  ->GetComponentsInChildren<UIAdvertisementButton>(engine::Inactive::Include))
        if (button->playType == PlayType::OnOutOfMoves)
            video = button;
    ASSERT_TRUE(video);
    // Called directly, because the button belongs to the window behind the wheel.
    video->OnShowButtonClick();
    // The video is watched as long as the one that won moves in the test above, yet here it must
    // neither close the window nor add a move.
    Play(R"(wait 6
            tap VideoScreen/Close
            wait 1
            expect window OutOfMoves
            expect moves 0)");
}

} // namespace
