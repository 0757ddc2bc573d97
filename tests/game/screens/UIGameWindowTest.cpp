/*
 * Plays the town's main screen through scripted taps and direct calls, and checks its labels, its
 * buttons and which windows open. OpenWindows lists the names with the topmost first, so a lone
 * GameUI means that the town is uncovered. Many tests follow one path: open something, see the
 * controls hidden, go back and see them return. Timed labels and routines are checked by letting
 * seconds run or by moving the clock forward.
 */
#include "content/ResourceManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "match3/level/LevelLoadController.h"
#include "player/boosters/BoostersSettings.h"
#include "shop/ads/AdvertisementManager.h"
#include "shop/ads/AdvertisementSettings.h"
#include "shop/bank/UIBankShopPopup.h"
#include "social/sharing/UIShareWindow.h"
#include "support/TownTest.h"
#include "ui/layout/UIBottomSlideMenu.h"
#include "ui/windows/UIPopupWindow.h"

using namespace engine;
using gametool::Play;

namespace {

using UIGameWindowTest = TownTest;

// Whole days are dropped: 90000 seconds is a day and an hour and reads 01:00:00. Zero hours are
// left out, so 86405 reads 00:05.
TEST(UIGameWindowFormats, Countdowns)
{
    for (const auto& [seconds, text] :
         {std::pair{3725, "01:02:05"}, {125, "02:05"}, {90000, "01:00:00"}, {86405, "00:05"}})
        EXPECT_EQ(UIGameWindow::GetTimeFormat(seconds), text);
    EXPECT_EQ(UIGameWindow::GetDailyTimeFormat(86399), "23:59:59");
    // The day that has begun is counted too, so exactly 86400 seconds gives 1 + 1 days.
    EXPECT_EQ(UIGameWindow::GetDailyTimeFormat(86400), "2 Days");
}

TEST_F(UIGameWindowTest, CoinsFollowTheWalletAndStarsWaitToBeAsked)
{
    game->AddCoins(25);
    game->AddStars(3);
    // The player starts with 1000 coins, and the thousands are set apart by a no-break space. The
    // coin label follows AddCoins by itself, while the star label stays at 0 until
    // UpdateCurrencyChanged.
    EXPECT_EQ(TextOf("Top/Wallet/Coins/Label"), "1\u00a0025");
    EXPECT_EQ(TextOf("Top/Wallet/Stars/Label"), "0");
    game->UpdateCurrencyChanged();
    EXPECT_EQ(TextOf("Top/Wallet/Stars/Label"), "3");
}

TEST_F(UIGameWindowTest, LivesAreFullRefillingOrInfinite)
{
    EXPECT_EQ(TextOf("Top/Lives/Label"), "Full");
    EXPECT_FALSE(Part("Top/Lives/Plus")->IsActive());

    game->RemoveOneHeart();
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("Top/Lives/Icon/Count"), "4");
    // A lost heart takes thirty minutes to refill, and one tick has passed. The plus sign shows
    // only while the lives are not full.
    EXPECT_EQ(TextOf("Top/Lives/Label"), "29:59");
    EXPECT_TRUE(Part("Top/Lives/Plus")->IsActive());

    game->UseInfinityLives(7200);
    game->RemoveOneHeart();
    RunSeconds(1.1);
    // Only the start is compared, so a tick more or less does not matter. The infinite period
    // takes the label over from the refill countdown.
    EXPECT_THAT(TextOf("Top/Lives/Label"), testing::StartsWith("01:59:5"));
    EXPECT_FALSE(Part("Top/Lives/Icon/Count")->IsActive());

    // Three hours outlast both the two infinite hours and the refill, so the label goes straight
    // back to Full.
    Play("clock +3h\nwait 2");
    EXPECT_EQ(TextOf("Top/Lives/Label"), "Full");
    EXPECT_FALSE(Part("Top/Lives/Icon/Infinity")->IsActive());
}

TEST_F(UIGameWindowTest, TheDoubleCollectBadgeCountsBesideTheLivesAndGoesWithItsPeriod)
{
    game->UseInfinityDoubleChip(600);
    screen->UpdateElements();
    game->RemoveOneHeart();
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("TopLeft/Double/Time"), "09:59");
    // The two countdowns run side by side; the badge must not take the place of the refill time.
    EXPECT_EQ(TextOf("Top/Lives/Label"), "29:59");
    // Eleven minutes is past the 600 seconds of the bonus.
    Play("clock +11m\nwait 2");
    EXPECT_FALSE(Part("TopLeft/Double/Icon")->IsActive());
}

TEST_F(UIGameWindowTest, ThePlayButtonShowsTheLevelAndItsGrade)
{
    struct Case {
        int level;
        std::string colour, label;
    };
    for (const Case& c : {Case{45, "red", "Hard"}, {57, "green", ""}, {69, "purple", "Super Hard"}}) {
        ReachLevel(c.level);
        screen->SetupLevelButton();
        EXPECT_EQ(TextOf("PlayArea/LevelButton/Label"), "Level " + std::to_string(c.level));
        EXPECT_EQ(screen->LevelButton->GetComponent<Image>()->GetSprite(),
                  Assets::Load<Sprite>("ui/controls#button_" + c.colour));
        // A hidden badge counts as an empty label, so old text left inside it does not matter for
        // a plain level such as 57.
        EXPECT_EQ(Part("PlayArea/LevelButton/Grade")->IsActive() ? TextOf("PlayArea/LevelButton/Grade/Label") : "",
                  c.label);
    }
}

TEST_F(UIGameWindowTest, PlayOpensTheTaskWindowUntilTheLevelsRunOut)
{
    ReachLevel(4);
    Play("tap LevelButton\nwait 1");
    EXPECT_EQ(OpenWindows(), "UIMatch3TaskWindow|GameUI");
    EXPECT_EQ(Match3Engine::LevelLoadController::CurrentLevel, 4);
    EXPECT_FALSE(IsShown("TabBar"));

    Play("back\nwait 1");
    // Level 1000 lies past the last playable one, so the button opens the notice instead of the
    // task window.
    ReachLevel(1000);
    Play("tap LevelButton\nwait 1");
    EXPECT_EQ(OpenWindows(), "MaxMatch3LevelPopup|GameUI");
}

TEST_F(UIGameWindowTest, OneTabIsOpenAtATimeAndTheBarStaysInReach)
{
    // A bare window under this name gives the rank tab something to open.
    Blank<UIPopupWindow>("LeaderboardPopup");
    Play("tap SettingsTab/Icon\nwait 1");
    EXPECT_EQ(OpenWindows(), "Settings|GameUI");
    Play("tap RankTab/Icon\nwait 1");
    EXPECT_EQ(OpenWindows(), "LeaderboardPopup|GameUI");
    EXPECT_EQ(screen->uIBottomSlideMenu->activeTab, static_cast<int>(BottomMenu::Leaderboard));

    // While a tab's window is open, showing the HUD brings back the tab bar alone; the wallet row
    // and play area wait until the map tab is chosen.
    screen->ShowHUD(true);
    EXPECT_TRUE(IsShown("TabBar"));
    EXPECT_FALSE(IsShown("Top") || IsShown("PlayArea"));

    Play("tap MapTab/Icon\nwait 1");
    EXPECT_EQ(OpenWindows(), "GameUI");
    EXPECT_TRUE(IsShown("Top") && IsShown("PlayArea"));
}

TEST_F(UIGameWindowTest, TheHudReturnsHoweverTheSettingsWereOpened)
{
    // The second way calls the handler directly and so does not pass through the tab bar. Going
    // back must restore the controls after either.
    for (const char* open : {"tap SettingsTab/Icon", "send GameUI OnSettingsButtonClick"}) {
        Play(open + std::string("\nwait 1"));
        EXPECT_FALSE(IsShown("PlayArea")) << open;
        Play("back\nwait 1");
        EXPECT_EQ(OpenWindows(), "GameUI") << open;
        EXPECT_TRUE(IsShown("TabBar") && IsShown("PlayArea")) << open;
    }
}

TEST_F(UIGameWindowTest, TheWheelButtonOpensNoWheelWithoutPrizesAndKeepsTheHud)
{
    Play("send GameUI OpenTurnplateWindow\nwait 1");
    EXPECT_EQ(OpenWindows(), "GameUI");
    // An opening that comes to nothing must not leave the controls hidden, since no window would
    // close to bring them back.
    EXPECT_TRUE(IsShown("PlayArea") && IsShown("TabBar") && IsShown("Top"));
}

TEST_F(UIGameWindowTest, BuildingWindowsHideTheBottomOfTheScreenUntilTheyAnswer)
{
    // Counts the callbacks of both windows. Going back is an answer too, so two windows give
    // exactly 2.
    int answers = 0;
    const PopupCallback count = [&answers](const PopupCallbackParameters&) { ++answers; };
    screen->OpenCustomizeBuildingWindow(nullptr, count, false);
    Play("wait 1");
    EXPECT_FALSE(IsShown("PlayArea") || IsShown("TabBar"));
    Play("back\nwait 1");
    EXPECT_TRUE(IsShown("PlayArea") && IsShown("TabBar"));
    screen->OpenCustomizeShopBuildingWindow(nullptr, count, true);
    Play("wait 1");
    EXPECT_FALSE(IsShown("PlayArea") || IsShown("TabBar"));
    Play("back\nwait 1");
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(IsShown("PlayArea") && IsShown("TabBar"));
}

TEST_F(UIGameWindowTest, TheDailyVideosButtonComesWithItsLevelAndOpensItsPopup)
{
    ASSERT_TRUE(AdvertisementManager::HasInstance());
    const auto settings = ResourceManager::GetAdvertisementSettings();
    ASSERT_TRUE(settings);
    // The level comes from the settings, and both sides of the limit are tried: hidden one level
    // below it, shown at the level itself.
    const int unlock = settings->GetLevelUnlock(PlayType::OnMapSceneRandomRewards);
    ReachLevel(unlock - 1);
    screen->SetupLevelButton();
    EXPECT_FALSE(Part("BottomLeft/Videos")->IsActiveSelf());
    ReachLevel(unlock);
    screen->SetupLevelButton();
    ASSERT_TRUE(Part("BottomLeft/Videos")->IsActiveSelf());
    Play("tap Videos\nwait 2");
    EXPECT_EQ(OpenWindows(), "DailyRewardsWithWatchingAds|GameUI");
    Play("back\nwait 2");
    EXPECT_EQ(OpenWindows(), "GameUI");
    EXPECT_TRUE(IsShown("TabBar") && IsShown("PlayArea") && IsShown("Top"));
}

TEST_F(UIGameWindowTest, NoButtonStrandsThePlayer)
{
    for (const char* button : {"ShopTab/Icon", "ClanTab/Icon", "RankTab/Icon", "Lives", "Wallet/Coins", "Wallet/Stars",
                               "Share", "Achievements", "Episode"}) {
        Play(fmt::format("tap {}\nwait 3", button));
        // Some buttons may open nothing. Back is then left out, because on the bare town it would
        // ask whether to quit, as the end of this test shows.
        if (OpenWindows() != "GameUI")
            Play("back\nwait 1");
        EXPECT_EQ(OpenWindows(), "GameUI") << button;
        EXPECT_TRUE(IsShown("TabBar") && IsShown("PlayArea") && IsShown("Top")) << button;
    }
    screen->PreventWindowEscape(true);
    Play("back\nwait 1");
    EXPECT_EQ(OpenWindows(), "GameUI") << "a guarded town asks nothing";
    screen->PreventWindowEscape(false);
    Play("back\nwait 1");
    EXPECT_EQ(OpenWindows(), "QuitGamePopup|GameUI");
}

TEST_F(UIGameWindowTest, TheShareWindowKeepsTheBubbleOffItsNextPictureOnly)
{
    const auto share = Blank<UIShareWindow>(UIConstants::WINDOW_SHARE);
    const Ref<SceneObject> bubble = Part("DialogueBubble");
    screen->OnShareButtonClick();
    // Two clicks before a picture must still count as one request. If the handlers piled up, the
    // second picture would hide the bubble again.
    screen->OnShareButtonClick();
    bubble->SetActive(true);
    share->onCaptureScreenShot.Raise();
    EXPECT_FALSE(bubble->IsActive());
    bubble->SetActive(true);
    share->onCaptureScreenShot.Raise();
    EXPECT_TRUE(bubble->IsActive());
}

TEST_F(UIGameWindowTest, TheCoinRewardPaysItsSumInTenthsAndAllOfItWhenStopped)
{
    screen->StartRoutine(screen->CoinRewardsRoutine(57));
    RunSeconds(0.9);
    EXPECT_EQ(game->GetCoins(), 1000);
    RunSeconds(0.35);
    // A tenth of 57 is 5 in whole coins, and three parts have been paid by now: 1000 + 15. The 7
    // left over by the division must also arrive, which makes 1057 at the end.
    EXPECT_EQ(game->GetCoins(), 1015);
    RunSeconds(1);
    EXPECT_EQ(game->GetCoins(), 1057);
    EXPECT_EQ(TextOf("Top/Wallet/Coins/Label"), "1\u00a0057");
    EXPECT_FALSE(SceneObject::FindInScenes("FlyCoin"));

    const RoutineHandle reward = screen->StartRoutine(screen->CoinRewardsRoutine(30));
    RunSeconds(1.25);
    // Stopped after only a part was paid, the routine must still hand over the rest: 1057 + 30 =
    // 1087.
    reward.Stop();
    EXPECT_EQ(game->GetCoins(), 1087);
}

TEST_F(UIGameWindowTest, TheShopRoutineWaitsUntilTheShopBeginsToClose)
{
    const auto shop = Blank<UIBankShopPopup>(UIBankShopPopup::NameId);
    // The bank opens once the store has started.
    ASSERT_TRUE(RunUntil([] { return IapController::Instance()->IsInitialized(); }));
    shop->OpenWindow();
    RunSeconds(0.1);
    const RoutineHandle waiting = screen->StartRoutine(screen->changeCanvasOrder());
    RunSeconds(1);
    EXPECT_FALSE(waiting.IsDone());
    shop->CloseWindow();
    RunSeconds(0.1);
    // A tenth of a second after the call is enough, so the routine waits for the closing to begin
    // and not for its end.
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(UIGameWindowTest, ACollectedTaskShowsItsCountAndDayForAMoment)
{
    // With the HUD hidden first, the strip and the top row can only be visible because the routine
    // showed them.
    screen->HideHUD(true);
    screen->StartRoutine(screen->CollectedQuestAmount(4, 2));
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("QuestStrip") && IsShown("Top"));
    EXPECT_EQ(TextOf("QuestStrip/QuestCollect/Count"), "+4");
    EXPECT_EQ(Part("QuestStrip/QuestCollect/Day")->GetComponent<Image>()->GetSprite(),
              Assets::Load<Sprite>("player/icons#Key"));
    RunSeconds(1.1);
    EXPECT_FALSE(Part("QuestStrip/QuestCollect")->IsActive());
}

TEST_F(UIGameWindowTest, ABoosterIsAnnouncedOnceAndOnlyOnTheMainTrack)
{
    EXPECT_FALSE(screen->TryOpenUnlockBoosterPopup());
    ReachLevel(game->BoostersSettings()->GetBoosterMinMatch3Level(BoosterType::WoodenSpoon));
    Match3Engine::LevelLoadController::SetMatch3Type(Match3Type::Event);
    // The required level alone is not enough; during an event level nothing is announced.
    EXPECT_FALSE(screen->TryOpenUnlockBoosterPopup());

    Match3Engine::LevelLoadController::SetMatch3Type(Match3Type::Default);
    EXPECT_TRUE(screen->TryOpenUnlockBoosterPopup());
    EXPECT_EQ(OpenWindows(), "BoosterUnlocked|GameUI");
    UIMainController::Instance()->CloseAllWindowByEscape();
    // The second call also returns true but opens no window, so the result alone does not tell
    // whether something was announced.
    EXPECT_TRUE(screen->TryOpenUnlockBoosterPopup());
    EXPECT_EQ(OpenWindows(), "GameUI");
}

TEST_F(UIGameWindowTest, ALevelOnTopTakesTheCameraAndGivesItBack)
{
    const Ref<UIMainController> manager = UIMainController::Instance();
    const Ref<Camera> townCamera = manager->GetCurrentCamera();
    Match3Engine::LevelLoadController::SetCurrentLevelNum();
    Scenes::Load(UIConstants::WINDOW_SCENE_MATCH3, SceneMode::Additive);
    RunSeconds(0.2);
    // Exactly one camera may be active, so the town's own must be off while the level is loaded on
    // top.
    EXPECT_THAT(Camera::All(), testing::ElementsAre(manager->GetCurrentCamera()));
    EXPECT_NE(manager->GetCurrentCamera(), townCamera);
    EXPECT_FALSE(Part("Top")->IsActive());

    Scenes::Unload(UIConstants::WINDOW_SCENE_MATCH3);
    RunSeconds(0.2);
    EXPECT_EQ(manager->GetCurrentCamera(), townCamera);
    // A tap that opens its window shows that the town takes input again through the camera it got
    // back.
    Play("tap Wallet/Stars\nwait 1");
    EXPECT_EQ(OpenWindows(), "ReceiveKeys|GameUI");
}

} // namespace
