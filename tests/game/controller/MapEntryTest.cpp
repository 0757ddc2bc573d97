#include "core/NumberTexts.h"
#include "engine/data/Strings.h"
#include "engine/ui/controls/Button.h"
#include "events/daily/DailyBonusController.h"
#include "events/pass/ZephyPassController.h"
#include "game/settings/GameSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/LevelMapAssistant.h"
#include "player/StorageController.h"
#include "player/boosters/BoostersSettings.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "social/KelpSocialController.h"
#include "support/TownTest.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;
using gametool::Play;
using Match3Engine::LevelLoadController;
using Match3Engine::LevelMapAssistant;

namespace {

class MapEntryTest : public TownTest {
protected:
    // The daily bonus has tests of its own; here it would open on the first win past its level.
    MapEntryTest() { DailyBonusController::Instance()->Settings()->newDailyBonus = false; }

    /// The win of the level before `nextLevel` has counted its season pass points, as the level does.
    RoutineHandle ReturnFromWin(int nextLevel, int coins)
    {
        ReachLevel(nextLevel);
        ZephyPassController::Instance()->CountWonLevel(LevelLoadController::GetCurrentLevelNum());
        game->CreditLevelCoins(coins);
        game->showNext = true;
        return game->StartRoutine(game->EventsAndGiftBoxCheckRoutine());
    }
};

TEST_F(MapEntryTest, ShowsTheCoinsThenOpensTheNextLevel)
{
    const int coins = game->GetCoins();
    const RoutineHandle entry = ReturnFromWin(3, 137);
    RunSeconds(0.5);
    EXPECT_FALSE(screen->LevelButton->interactable);
    EXPECT_EQ(TextOf("PlayArea/LevelButton/Label"), "Level 1");

    ASSERT_TRUE(RunUntil([&] { return entry.IsDone(); }));
    RunSeconds(1);
    EXPECT_EQ(game->curLvCoinCount, 0);
    EXPECT_EQ(game->GetCoins(), coins + 137);
    EXPECT_EQ(SceneObjectExtensions::GetCoinsOnGameUI()->text->GetText(), NumberTexts::Amount(coins + 137));
    EXPECT_EQ(TextOf("PlayArea/LevelButton/Label"), "Level 3");
    EXPECT_EQ(OpenWindows(), "UIMatch3TaskWindow|GameUI");
    EXPECT_TRUE(screen->LevelButton->interactable);
}

TEST_F(MapEntryTest, TheCounterCountsThePaidCoinsInAsTheyFlyAndAStoppedFlightShowsTheRest)
{
    for (const double seconds : {0.1, 0.45, 5.0}) {
        const int before = game->GetCoins();
        const Ref<Text> counter = SceneObjectExtensions::GetCoinsOnGameUI()->text;
        const RoutineHandle entry = ReturnFromWin(3, 200);
        game->showNext = false;
        EXPECT_EQ(counter->GetText(), NumberTexts::Amount(before)) << seconds;
        std::vector<int> shown;
        while (!entry.IsDone() && shown.size() < seconds * 60) {
            RunFrames(1);
            shown.push_back(std::stoi(engine::Replace(counter->GetText(), "\u00a0", "")));
            EXPECT_EQ(game->GetCoins(), before + 200) << seconds;
        }
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << seconds;
        game->RevealPendingLevelCoins();
        EXPECT_EQ(counter->GetText(), NumberTexts::Amount(before + 200)) << seconds;
        RunSeconds(3);
        EXPECT_TRUE(entry.IsDone());
        EXPECT_EQ(game->GetCoins(), before + 200) << seconds;
        EXPECT_EQ(counter->GetText(), NumberTexts::Amount(before + 200)) << seconds;
    }
}

TEST_F(MapEntryTest, TheBoosterPopupWaitsForOtherWindowsAndHoldsBackTheTaskWindow)
{
    screen->OnStarsButtonClick();
    const RoutineHandle entry =
        ReturnFromWin(game->BoostersSettings()->GetBoosterMinMatch3Level(BoosterType::WoodenSpoon), 0);
    RunSeconds(5);
    EXPECT_EQ(OpenWindows(), "ReceiveKeys|GameUI");
    Play("back\nwait 6");
    EXPECT_EQ(OpenWindows(), "BoosterUnlocked|GameUI");
    UIMainController::Instance()->CloseAllWindowByEscape();
    RunSeconds(2.5);
    EXPECT_FALSE(entry.IsDone());
    RunSeconds(1.5);
    EXPECT_EQ(OpenWindows(), "UIMatch3TaskWindow|GameUI");
}

TEST_F(MapEntryTest, TheLevelsThatOpenFeaturesGoThroughAndTheChefsGiftResetsTheStreak)
{
    const GameSettings& settings = *game->GameSettings();
    for (const int level : {settings.DailyQuestOpenMatch3Level, settings.ClanOpenMatch3Level + 1,
                            settings.StarTourAttendLevelLeast, settings.ChefsGiftOpenLevel}) {
        Progress().WinningStreak = 2;
        const RoutineHandle entry = ReturnFromWin(level, 10);
        game->showNext = false;
        // The clan's level brings its tutorial, which the player follows to the clan button; without a server the
        // clan screen cannot open, which the player is told.
        if (level == settings.ClanOpenMatch3Level + 1)
            Play("tap GameFUE/Steps/open_clan/Stage0/Hole/Tap\nwait-for window LostConnection\nback");
        // The daily quests' level shows their popup, which the player closes.
        if (level == settings.DailyQuestOpenMatch3Level)
            Play("wait-for --seconds 20 window DailyQuestPopup\ntap DailyQuestPopup/Panel/Close");
        EXPECT_TRUE(RunUntil([&] { return entry.IsDone(); })) << level;
        EXPECT_EQ(Progress().WinningStreak, level == settings.ChefsGiftOpenLevel ? 0 : 2) << level;
    }
}

TEST_F(MapEntryTest, TheWinThatOpensThePassShowsItsIconAndCountsOnIt)
{
    const Ref<ZephyPassController> pass = ZephyPassController::Instance();
    ASSERT_FALSE(pass->IsZephyPassOpen());
    const int collected = pass->ZephyDatas.currentStepCollected;
    const RoutineHandle entry = ReturnFromWin(game->GameSettings()->ZephyPassOpenMatchLevel, 0);
    game->showNext = false;
    // The pass opens at the level that also brings the decoration shop's tutorial, which the player follows.
    Play("wait-for --seconds 20 window GameFUE\nwait 1\ntap GameFUE/Steps/open_shop/Stage0/Hole/Tap\n"
         "wait-for window Journal\nwait 1\ntap GameFUE/Steps/open_shop/Stage1/Hole/Tap\nwait 1\nown 1300 coins\n"
         "tap GameFUE/Steps/open_shop/Stage2/Hole/Tap\nwait-for closed GameFUE\n"
         "wait-for --seconds 10 window CustomizeBuildingShop\ntap CustomizeBuildingShop/Bar/Accept\n"
         "wait-for closed CustomizeBuildingShop");
    EXPECT_TRUE(RunUntil([&] { return entry.IsDone(); }));
    EXPECT_TRUE(Part("Events/Pass")->IsActiveSelf());
    EXPECT_EQ(pass->ZephyDatas.currentStepCollected, collected + 1);
}

TEST_F(MapEntryTest, TheArrivalClimbsThePointsOfTheWinAndThoseThatAnEndedGameLeftWaiting)
{
    // A hard level is worth the most points; a game ended between an earlier win and the town left two waiting.
    const auto grade = &LevelMapAssistant::getkvLevelBalanceLevelDiffcult;
    int Won = game->GameSettings()->ZephyPassOpenMatchLevel;
    while (Won < 100 && grade(Won) < 2)
        ++Won;
    ASSERT_LT(Won, 100);
    LevelLoadController::SetCurrentLevelNum(Won);
    const Ref<ZephyPassController> pass = ZephyPassController::Instance();
    pass->ZephyDatas.currentStepGoal = 100;
    const int collected = pass->ZephyDatas.currentStepCollected;
    pass->collectlastlevel = 2;
    const RoutineHandle entry = ReturnFromWin(Won + 1, 0);
    game->showNext = false;
    EXPECT_EQ(pass->collectlastlevel, 7);
    ASSERT_TRUE(RunUntil([&] { return entry.IsDone(); }));
    EXPECT_EQ(pass->ZephyDatas.currentStepCollected, collected + 7);
    EXPECT_EQ(pass->collectlastlevel, 0);
    EXPECT_EQ(StorageController::Instance()->Data().zephyPassDatas.collectlastlevel, 0);
}

TEST_F(MapEntryTest, TheStarWarmUpsRewardIsSavedWithTheTournamentsOpening)
{
    // The last tournament is over and claimed; the next one is announced with a reward of a bomb and lives.
    Progress().StarEventTour = SocialEventState::PreOpenCountDown;
    KelpSocialController::Instance()->StarTourEventState = SocialEventState::Finished;
    const int bombs = game->GetBoosterCount(BoosterType::Bomb_Square);
    const RoutineHandle entry = ReturnFromWin(game->GameSettings()->StarTourAttendLevelLeast + 2, 0);
    game->showNext = false;
    ASSERT_TRUE(RunUntil([&] { return Progress().StarEventTour == SocialEventState::Opening; }, 30));
    // The warm-up has not shown its reward yet; a game ended now keeps it with the opening.
    LocalStorage& local = GlobalStorageController::Instance().LocalStorage;
    local.ClearSave();
    const std::shared_ptr<SaveUserData> saved = local.GetLocalSaves();
    EXPECT_EQ(saved->progressData.StarEventTour, SocialEventState::Opening);
    EXPECT_EQ(saved->progressData.GetBooster(BoosterType::Bomb_Square), bombs + 1);
}

TEST_F(MapEntryTest, TheClanTutorialBringsBackTheBottomMenuThatAWindowOfTheDayHid)
{
    // The daily bonus, for one, hides the whole bottom menu and leaves it so once its box is taken.
    screen->HideHUD(true);
    RunSeconds(1);
    const RoutineHandle entry = ReturnFromWin(game->GameSettings()->ClanOpenMatch3Level + 1, 0);
    game->showNext = false;
    // A finger lands on the hole over the clan button.
    Play("wait-for --seconds 20 window GameFUE\nwait 1\ntap GameFUE/Steps/open_clan/Stage0/Hole/Tap\n"
         "wait-for window LostConnection\nback");
    EXPECT_TRUE(RunUntil([&] { return entry.IsDone(); }));
}

} // namespace
