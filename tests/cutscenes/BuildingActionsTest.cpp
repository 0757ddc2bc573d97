/*
 * Cutscene actions that build, finish and restyle buildings, or change shop items, are run here
 * against the town's real controllers. Most tests set the fountain to a known state and look,
 * start or skip an action, answer the window it opens and then check skin, state, quest timer,
 * coins or saved data. The quest reaches an action through its stage, so actions that drive the
 * quest's timer are put in a stage first. What the scene shows follows a change only after a
 * while, hence the seconds that run before scene objects are looked up.
 */
#include "cutscenes/actions/BuildingActions.h"
#include "cutscenes/CutsceneTest.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "town/shop/ShopController.h"
#include "town/shop/ShopItem.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

// StartFreeChoice hands back the stage and the action as shared pointers, so a test decides how
// long they live. GiveFountain and ExpectLookBefore are a pair: the first sets up an entry of
// LooksBefore, and the second checks that everything is back to it.
class BuildingActionsTest : public CutsceneTest {
protected:
    std::shared_ptr<Building> Fountain() const { return game->Locations()->GetBuildingByName("Fountain"); }
    static std::shared_ptr<Quest> QuestOf(const std::string& id) { return QuestSystem::Instance()->GetQuestByName(id); }

    /// A free choice of the fountain's look, in a stage of the quest, started with its window 1.5 s away.
    struct FreeChoice {
        std::shared_ptr<ActionStage> stage;
        std::shared_ptr<ActionBuildingCustomize> choose;
    };
    static FreeChoice StartFreeChoice(const std::shared_ptr<Quest>& quest)
    {
        FreeChoice started{std::make_shared<ActionStage>(), std::make_shared<ActionBuildingCustomize>()};
        // Set before Start, since the action finds the quest whose timer it runs through its
        // stage.
        started.stage->ParentQuest = quest;
        started.choose->BuildingName = "Fountain";
        started.choose->delay = 1.5f;
        started.stage->Add(started.choose);
        started.choose->Start();
        return started;
    }

    /// What the fountain has before the shop offers it a look, and what it then shows.
    struct LookBefore {
        const char* look;
        Building::State state;
        const char* shown;
    };
    /// Customizable on a look of its own choice; built on a repair stage, which is no look of the shop; and new, with
    /// no look of its own yet.
    static constexpr LookBefore LooksBefore[] = {{"Fountain_Marble", Building::State::Customizeable, "Fountain_Marble"},
                                                 {"Fountain_Repaired", Building::State::Built, "Fountain_Repaired"},
                                                 {"", Building::State::Default, "Fountain_Old"}};
    void GiveFountain(const LookBefore& before) const
    {
        // State and skin are set first and the scene object is brought up to date last, without a
        // transition, so that the starting look stands at once.
        Fountain()->SetInitialState(before.state);
        Fountain()->SetCurrentSkin(before.look);
        Fountain()->ForceUpdateGameObjectCurrentSkin(BuildingTransitionType::None);
    }
    /// The fountain has, shows and saves its look and state from before the offer again.
    void ExpectLookBefore(const LookBefore& before)
    {
        EXPECT_EQ(Fountain()->CurrentSkin(), before.look) << before.shown;
        EXPECT_EQ(Fountain()->CurrentState(), before.state) << before.shown;
        // Gives the change of look time to end, so that the golden look has left the scene when it
        // is searched for.
        RunSeconds(1);
        EXPECT_TRUE(SceneObject::FindInScenes(std::string("Buildings/Fountain/Body/") + before.shown)) << before.shown;
        EXPECT_FALSE(SceneObject::FindInScenes("Buildings/Fountain/Body/Fountain_Golden")) << before.shown;
        BuildingData& saved = StorageController::Instance()->Data().buildingData;
        // Brings the records up to date before they are searched, as the check is on what would be
        // saved now.
        saved.Update();
        const auto record = std::ranges::find(saved.buildings, "Fountain", &BuildingData::SBuilding::Name);
        // Guards the reads through the iterator below. An ASSERT in a helper leaves only the
        // helper, so the calling test still goes on.
        ASSERT_NE(record, saved.buildings.end());
        EXPECT_EQ(record->CurrentSkin, before.look) << before.shown;
        EXPECT_EQ(record->State, before.state) << before.shown;
    }
};

} // namespace

TEST_F(BuildingActionsTest, ABuildingStepRunsOnTheQuestsTimerOrStepsAtOnceAndASkipDoesItToo)
{
    const std::shared_ptr<Quest> timed = QuestOf("fountain_rebuild");
    // The quest must have a duration, or the build would have no timer to run on.
    ASSERT_TRUE(timed && timed->Duration > 0);
    Play(R"([{"type": "ActionStageNode", "action": [
        {"type": "BuildingBuildNode", "BuildingName": "Fountain", "ProgressSkin": "Fountain_Cleared"}]}])",
         timed);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(timed->TimerActive);
    EXPECT_EQ(timed->TimedBuilding, "Fountain");
    EXPECT_TRUE(Fountain()->InBuilding());
    EXPECT_EQ(Fountain()->CurrentSkin(), "Fountain_Cleared");

    struct Case {
        bool skipped;
        const char* skin;
    };
    for (const Case c : {Case{false, "Fountain_Repaired"}, Case{true, "Fountain_Cleared"}}) {
        ActionBuildingBuild step;
        step.BuildingName = "TownHall";
        // Each pass uses a skin that the hall does not have from the pass before: the started step
        // sets TownHall_Scaffold, the skipped one TownHall_Repaired. The check of the skin
        // therefore sees the work of its own step.
        step.ProgressSkin = c.skin == std::string("Fountain_Repaired") ? "TownHall_Scaffold" : "TownHall_Repaired";
        c.skipped ? step.ForceFinish() : step.Start();
        EXPECT_TRUE(step.IsCompleted());
        const auto hall = game->Locations()->GetBuildingByName("TownHall");
        EXPECT_TRUE(hall->IsBuilded()) << "no quest: built at once";
        EXPECT_EQ(hall->CurrentSkin(), step.ProgressSkin);
    }
}

TEST_F(BuildingActionsTest, FinishingATimedBuildAndPuttingTheLastLookBack)
{
    // Puts the fountain into building with this look, which is also the one that LastSkin
    // remembers once the shop look is set.
    Fountain()->StepProgress("Fountain_Cleared");
    ActionBuildingFinish finish;
    finish.BuildingName = "Fountain";
    finish.Start();
    EXPECT_TRUE(Fountain()->IsBuilded());
    ActionBuildingShopSkinSet look;
    look.BuildingName = "Fountain";
    look.CurrentSkin = "Fountain_Marble";
    look.Start();
    EXPECT_EQ(Fountain()->CurrentSkin(), "Fountain_Marble");
    EXPECT_EQ(Fountain()->LastSkin, "Fountain_Cleared");
    ActionBuildingProgressLastSkin back;
    back.BuildingName = "Fountain";
    back.ForceFinish();
    EXPECT_TRUE(Fountain()->IsCustomizable());
    // Fountain_Cleared is a look of the building stages, so the action makes the fountain
    // customizable but does not bring that look back.
    EXPECT_EQ(Fountain()->CurrentSkin(), "Fountain_Marble") << "the last look was not a customization look";
}

TEST_F(BuildingActionsTest, TheFreeChoiceOpensAfterItsDelayWaitsForTheWindowAndThenRunsTheQuestsTimer)
{
    const auto window =
        UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
    ASSERT_TRUE(window);
    const std::shared_ptr<Quest> timed = QuestOf("fountain_rebuild");
    for (const bool complete : {true, false}) {
        timed->Status = complete ? Quest::State::Complete : Quest::State::Available;
        // Cleared in each pass, so that a timer found running can only have been started by this
        // choice.
        timed->TimerActive = false;
        const auto [stage, choose] = StartFreeChoice(timed);
        EXPECT_TRUE(Fountain()->IsCustomizable());
        // The delay is 1.5 s: at 1.4 s the window must still be closed, and at 1.6 s it must be
        // visible.
        RunSeconds(1.4);
        EXPECT_FALSE(window->IsWindowVisible());
        RunSeconds(0.2);
        EXPECT_TRUE(window->IsWindowVisible());
        EXPECT_TRUE(choose->IsRunning());
        window->CloseCustomizeBuildingWindow();
        EXPECT_TRUE(choose->IsCompleted());
        EXPECT_EQ(timed->TimerActive, !complete) << "a complete quest starts no timer";
        // Lets the window finish closing before the next pass opens it again.
        RunSeconds(1);
    }
}

TEST_F(BuildingActionsTest, AFreeChoiceSkippedWhileItWaitsOpensItsWindowOnlyOnce)
{
    const auto window =
        UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
    ASSERT_TRUE(window);
    const std::shared_ptr<Quest> timed = QuestOf("fountain_rebuild");
    timed->TimerActive = false;
    // Skipped once during the delay before its window and once while the window is open.
    for (const double skipAt : {0.5, 1.8}) {
        auto [stage, choose] = StartFreeChoice(timed);
        int opened = 0;
        bool wasOpen = false;
        for (double t = 0; t < 5; t += 0.1) {
            // The range is as wide as one step of the loop, so the skip comes once and not again
            // in the steps that follow.
            if (t >= skipAt && t < skipAt + 0.1)
                choose->ForceFinish();
            // Counts changes from closed to open, not steps in which the window is open. A window
            // opened again by the skip would make the count 2.
            const bool open = window->IsWindowCompletelyOpen();
            if (open && !wasOpen)
                ++opened;
            wasOpen = open;
            // Closing waits until 2.5 s so that the skip at 1.8 s finds the window open. The rest
            // of the 5 s leaves time for an unwanted second opening to show.
            if (open && t > 2.5)
                window->CloseCustomizeBuildingWindow();
            RunSeconds(0.1);
        }
        EXPECT_EQ(opened, 1) << "skipped at " << skipAt;
        EXPECT_TRUE(choose->IsCompleted()) << "skipped at " << skipAt;
        EXPECT_TRUE(timed->TimerActive) << "closing the window runs the quest's timer";
        timed->TimerActive = false;
    }
}

TEST_F(BuildingActionsTest, AFreeChoiceThatItsSkippedStageLetsGoStillOpensAndRunsTheQuestsTimer)
{
    const auto window =
        UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
    ASSERT_TRUE(window);
    const std::shared_ptr<Quest> timed = QuestOf("fountain_rebuild");
    timed->TimerActive = false;
    // Skipped during the delay before its window, and while the window is open.
    for (const double skipAt : {0.5, 1.8}) {
        // Not const, because both pointers are let go further down.
        auto [stage, choose] = StartFreeChoice(timed);
        RunSeconds(skipAt);
        // The whole stage is skipped here, not the action alone, and then the test gives up its
        // references to both. The window must still open and the quest's timer still start, so
        // neither may depend on the test holding the action.
        stage->ForceFinish();
        choose.reset();
        stage.reset();
        // After a skip at 0.5 s another second of the delay is left, plus the time the window
        // takes to open; 3 s cover both.
        ASSERT_TRUE(RunUntil([&] { return window->IsWindowCompletelyOpen(); }, 3)) << "skipped at " << skipAt;
        window->CloseCustomizeBuildingWindow();
        EXPECT_TRUE(timed->TimerActive) << "skipped at " << skipAt;
        timed->TimerActive = false;
        RunSeconds(1);
    }
}

TEST_F(BuildingActionsTest, AShopPreviewKeepsAnAcceptedLookAndPutsTheOldOneBackOtherwise)
{
    const auto window = UIMainController::Instance()->GetWindow<UICustomizeBuildingShopWindow>(
        UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
    ASSERT_TRUE(window);
    struct Case {
        bool accept;
        bool skip;
        const char* after;
    };
    // The shop offers looks for a building that shows one of its own choice already.
    Fountain()->MakeCustomizeable();
    // Marble is the look that declining and skipping have to return to.
    Fountain()->ChangeCustomizeSkin("Fountain_Marble", BuildingTransitionType::None);
    // A skip puts the old look back.
    for (const Case c : {Case{false, true, "Fountain_Marble"}, Case{false, false, "Fountain_Marble"},
                         Case{true, false, "Fountain_Golden"}}) {
        auto preview = std::make_shared<ActionBuildingCustomizeShop>();
        preview->BuildingName = "Fountain";
        preview->skinName = "Fountain_Golden";
        preview->Start();
        EXPECT_EQ(Fountain()->CurrentSkin(), "Fountain_Golden");
        if (c.skip)
            preview->ForceFinish();
        // In the skip case Decline is pressed after the skip has already put the old look back.
        // This late answer must change nothing.
        c.accept ? window->OnAcceptButtonClick() : window->OnDeclineButtonClick();
        EXPECT_TRUE(preview->IsCompleted());
        EXPECT_EQ(Fountain()->CurrentSkin(), c.after) << "accept " << c.accept << ", skip " << c.skip;
        RunSeconds(1);
        EXPECT_TRUE(SceneObject::FindInScenes(std::string("Buildings/Fountain/Body/") + c.after)) << "and shows it";
    }
}

TEST_F(BuildingActionsTest, ADeclinedShopPreviewShowsAndSavesTheLookAndStateFromBefore)
{
    const auto window = UIMainController::Instance()->GetWindow<UICustomizeBuildingShopWindow>(
        UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
    for (const LookBefore& before : LooksBefore) {
        GiveFountain(before);
        auto preview = std::make_shared<ActionBuildingCustomizeShop>();
        preview->BuildingName = "Fountain";
        preview->skinName = "Fountain_Golden";
        preview->Start();
        // The golden look must really have appeared in the scene; otherwise its absence after
        // declining would say nothing.
        RunSeconds(1);
        ASSERT_TRUE(SceneObject::FindInScenes("Buildings/Fountain/Body/Fountain_Golden"));
        window->OnDeclineButtonClick();
        EXPECT_TRUE(preview->IsCompleted());
        ExpectLookBefore(before);
    }
}

TEST_F(BuildingActionsTest, AShopItemTakesTheStatusAndAnUnknownKeyChangesNothing)
{
    const auto& items = ShopController::Instance()->ShopItemsByType();
    // Protects the begin() below, which must not be read through in an empty map.
    ASSERT_FALSE(items.empty());
    const Asset<ShopItem> item = items.begin()->second.front();
    ActionShopItemStatusSet lock;
    lock.ShopItemKey = item->key;
    lock.Status = Shop::Status::locked;
    // Unlocked before the start and again before the skip, so that the locked status found
    // afterwards comes from the action each time.
    item->status = Shop::Status::unlocked;
    lock.Start();
    EXPECT_EQ(item->status, Shop::Status::locked);
    item->status = Shop::Status::unlocked;
    lock.ForceFinish();
    EXPECT_EQ(item->status, Shop::Status::locked) << "a skip sets it too";
    ActionShopItemStatusSet unknown;
    unknown.ShopItemKey = "NoSuchItem";
    unknown.Start();
    EXPECT_TRUE(unknown.IsCompleted());
}

TEST_F(BuildingActionsTest, AShopLookConfirmedButNoLongerAffordableGivesTheLookAndStateFromBeforeBack)
{
    const auto window = UIMainController::Instance()->GetWindow<UICustomizeBuildingShopWindow>(
        UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
    Asset<ShopItem> golden;
    // The item is looked up by its key and must be there, as the steps below buy it.
    for (const auto& item : ShopController::Instance()->shopItems)
        if (item->key == "Fountain_Golden")
            golden = item;
    ASSERT_TRUE(golden);
    for (const LookBefore& before : LooksBefore) {
        GiveFountain(before);
        // The offer costs 900, as the paid purchase at the end shows by going from 900 to 0. The
        // coins are just enough when the window opens.
        game->SetCurrency(900, SoftCurrencyType::Coins);
        golden->Buy(golden->prices.at(0));
        ASSERT_TRUE(RunUntil([&] { return window->IsWindowCompletelyOpen(); }, 5));
        EXPECT_EQ(Fountain()->CurrentSkin(), "Fountain_Golden");

        // Spent on something else while the window asked.
        game->SetCurrency(100, SoftCurrencyType::Coins);
        // With 100 coins left the price can no longer be paid. Accepting must then act like
        // declining: the coins stay at 100, the item remains unlocked for sale, and the skin is
        // not marked as purchased.
        window->OnAcceptButtonClick();
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(game->GetCoins(), 100);
        EXPECT_EQ(golden->status, Shop::Status::unlocked);
        EXPECT_FALSE(Fountain()->SkinOptions.at("Fountain_Golden").Purchased);
        ExpectLookBefore(before);
    }

    // Paid for, the look stays.
    game->SetCurrency(900, SoftCurrencyType::Coins);
    // The loop left the item unlocked and unpurchased, so the same offer can be bought once more,
    // this time with the coins still there when the window is accepted.
    golden->Buy(golden->prices.at(0));
    ASSERT_TRUE(RunUntil([&] { return window->IsWindowCompletelyOpen(); }, 5));
    window->OnAcceptButtonClick();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(game->GetCoins(), 0);
    EXPECT_EQ(Fountain()->CurrentSkin(), "Fountain_Golden");
}
