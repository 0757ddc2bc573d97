/*
 * Runs the tutorial steps that lead through the journal and checks what each one opens, records as
 * seen and gives back at its end. Small step prefabs are registered as built-in files before the
 * town fixture is constructed. A test then shows a step by name, taps its parts or sends it a
 * handler's name as a message, lets time run and looks at the windows. Several tests press the
 * back key both during a step and after it, because most steps keep that key from the journal
 * while they run.
 */
#include "engine/assets/Assets.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/RectTransform.h"
#include "gametool/script/Driver.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "quests/fue/TutorialStepTest.h"
#include "quests/fue/UIFUEObject.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/training/TrainingController.h"
#include "quests/training/TrainingItem.h"
#include "town/business/BuildManager.h"
#include "town/business/TimedBusinessItems.h"
#include "town/shop/ShopController.h"
#include "town/shop/ShopItem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Steps whose handlers the tests call by name: each has one stage, which only talks.
struct JournalStepContent {
    JournalStepContent()
    {
        // The page steps end at a tap on the cover; the others are driven by name.
        const std::pair<std::string, std::string> steps[] = {{"UIFUEObjectStoryPhotos", "OnCloseButtonClick"},
                                                             {"UIFUEObjectJournalFriends", "OnCloseButtonClick"},
                                                             {"UIFUEObjectBusiness", ""},
                                                             {"UIFUEObjectAnimalAreasMatch3", ""},
                                                             {"UIFUEObjectUpgradeBusiness", ""}};
        for (const auto& [component, onTap] : steps) {
            // With a handler the stage's cover becomes a button that calls it. Without one nothing
            // is bound, and the test has to send the handler's name itself.
            const std::string binding =
                onTap.empty() ? "" : R"(, "children": {"Cover": {"Button": {"onClick": ")" + onTap + R"("}}})";
            // The component's name is spliced in as a JSON key, so it has to match the step's
            // class. Two stages are written, Talk and Next, and only Talk carries the binding.
            const std::string text = R"({"extends": "ui/kit#Fill", ")" + component +
                                     R"(": {"stages": [{"stageElements": "Talk"}, {"stageElements": "Next"}]},
                "children": {"Talk": {"extends": "quests/fue/stage#Talk")" +
                                     binding + R"(}, "Next": "quests/fue/stage#Talk"}})";
            // The text is captured by value because the loader may be called after this
            // constructor's locals are gone. The file is named after the component, which is also
            // the name the tests pass to Show.
            Assets::BuiltIn().AddFile("Prefabs/ResBundles/FUEPrefabs/" + component + ".mould", [text] { return text; });
        }
    }
};

} // namespace

// Bases are constructed in the order they are listed, so the prefabs are registered before
// TutorialStepTest sets anything up. Swapping the two would change that.
class JournalTutorialStepsTest : private JournalStepContent, public TutorialStepTest {
protected:
    Ref<UIQuestJournalWindow> Journal() const
    {
        return UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
    }
    // The wait gives a window that takes the key time to close, so a window still visible
    // afterwards did not react to it.
    void Back()
    {
        gametool::PressKey(Key::Escape);
        RunSeconds(1);
    }
};

TEST_F(JournalTutorialStepsTest, ThePageStepsOpenTheJournalAndEndAtATapWhichGivesItsBackKeyBack)
{
    // HistoryPhotos is not among the prefabs registered above, so it ends at a button of its own.
    // The names are strings rather than character pointers, which makes the comparison below one
    // of text.
    for (const std::string name : {"HistoryPhotos", "UIFUEObjectStoryPhotos", "UIFUEObjectJournalFriends"}) {
        Show(name);
        EXPECT_TRUE(Journal()->IsWindowVisible()) << name;
        Back();
        EXPECT_TRUE(Journal()->IsWindowVisible()) << name << ": the back key waits for the tutorial";
        TapPart(name == "HistoryPhotos" ? "Stage0/OK" : "Talk/Cover");
        EXPECT_FALSE(Tutorial()->IsWindowVisible()) << name;
        Back();
        EXPECT_FALSE(Journal()->IsWindowVisible()) << name << ": and then closes the journal";
    }
}

TEST_F(JournalTutorialStepsTest, TheShopStepOpensTheShopBuysItsFirstDecorationAndLetsTheJournalGo)
{
    const Ref<ShopController> shop = ShopController::Instance();
    // The shop starts closed so that the step has something to open, and the purse holds the first
    // item's price plus 100, so the purchase cannot fail for lack of coins.
    shop->isAvailable = false;
    const Asset<ShopItem> first = shop->shopItems.front();
    const int coins = first->prices.front().value + 100;
    gametool::Play("own " + std::to_string(coins) + " coins");
    Show("open_shop");
    TapPart("Stage0/Hole/Tap");
    EXPECT_TRUE(shop->isAvailable);
    // The first tap already unlocks the item; the purchase begins only with the third.
    EXPECT_NE(first->status, Shop::Status::locked);
    EXPECT_TRUE(Journal()->IsWindowVisible());
    TapPart("Stage1/Hole/Tap");
    EXPECT_EQ(UIQuestJournalWindow::LastTab(), UIQuestJournalWindow::Tabs::Shop);
    TapPart("Stage2/Hole/Tap");
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_TRUE(shop->isShopFUEWatched);
    // Read back from storage, not from the controller, so the flags must really have been written
    // by now.
    const auto saved = LocalStorage::ReadLastGoodSave();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->shopData.isShopFUEWatched && saved->shopData.isAvailable)
        << "kept with the tutorial's end, so that a game ended during the purchase does not offer it again";
    EXPECT_NE(OpenWindows().find(UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP), std::string::npos)
        << "the decoration's purchase is under way: " << OpenWindows();
    // Escape goes round the open windows, the journal among them, so the journal closes only if
    // the step has let go of its back key.
    UIMainController::Instance()->CloseAllWindowByEscape();
    RunSeconds(1);
    EXPECT_FALSE(Journal()->IsWindowVisible()) << "the journal's back key is the player's again";
}

TEST_F(JournalTutorialStepsTest, TheTrainingStepCountsAsSeenAtOnceAndStartsTheFirstTraining)
{
    const Ref<TrainingController> training = TrainingController::Instance();
    Show("open_training");
    // Read before the first tap: the step is recorded as complete when it shows, not when it is
    // finished. The controller's own watched flag is checked only after the last stage.
    EXPECT_TRUE(StorageController::Instance()->Data().fueData.IsFueCompleted("open_training"));
    TapPart("Stage0/Hole/Tap");
    EXPECT_TRUE(training->isAvailable);
    TapPart("Stage1/Hole/Tap");
    EXPECT_EQ(UIQuestJournalWindow::LastTab(), UIQuestJournalWindow::Tabs::Training);
    TapPart("Stage2/Hole/Tap");
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_FALSE(Journal()->IsWindowVisible());
    EXPECT_TRUE(training->isTrainingFUEWatched);
    EXPECT_TRUE(UIMainController::Instance()->GetWindow(UIConstants::WINDOW_MATCH3TASK)->IsWindowVisible())
        << "the training's first level is offered";
}

TEST_F(JournalTutorialStepsTest, TheBusinessStepsHaveNothingToShowWithoutBusinessesOrOnceTheyAreOpen)
{
    // Only the developers' reset makes the business manager; nothing fills its list.
    game->SoftReset();
    RunSeconds(0.5);
    // The list of businesses is empty in all four rounds, so neither step may show, whether or not
    // businesses are open.
    for (const bool open : {false, true})
        for (const char* step : {"UIFUEObjectBusiness", "UIFUEObjectUpgradeBusiness"}) {
            game->BuildManager()->available = open;
            Show(step);
            EXPECT_FALSE(Tutorial()->IsWindowVisible()) << step << (open ? " with businesses open" : "");
            // A step that does not show must not leave the game waiting for its window either.
            EXPECT_FALSE(game->waitFueWindow) << step;
        }
    // The last round left available at true. With a business now in the list, that flag is the
    // only reason left for the step not to show.
    game->BuildManager()->items.push_back(std::make_shared<Business::TimedActionBusiness>());
    Show("UIFUEObjectBusiness");
    EXPECT_FALSE(Tutorial()->IsWindowVisible()) << "businesses are open already";
}

TEST_F(JournalTutorialStepsTest, TheBusinessStepOpensTheBusinessesAndEndsOnAgreeingWithoutAVideo)
{
    // The reset has to come first, because the business manager used below is made by it.
    game->SoftReset();
    RunSeconds(0.5);
    game->BuildManager()->items.push_back(std::make_shared<Business::TimedActionBusiness>());
    // This step shows only with both a business in the list and the businesses still closed; the
    // test above covers each condition missing.
    game->BuildManager()->available = false;
    Show("UIFUEObjectBusiness");
    ASSERT_TRUE(Tutorial()->IsWindowVisible());
    // The prefab binds no button for this step, so its handlers are called by name, in the order a
    // player would reach them.
    Step()->SendMessage("OnJournalButtonClick");
    RunSeconds(1);
    EXPECT_TRUE(game->BuildManager()->available);
    Step()->SendMessage("OnBusinessTabClick");
    Step()->SendMessage("OnChoiseBusinessClick");
    RunSeconds(1);
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    EXPECT_FALSE(Journal()->IsWindowVisible()) << "hidden for the building";
}

TEST_F(JournalTutorialStepsTest, TheAreaStepEndsWhenTheJournalCloses)
{
    Show("UIFUEObjectAnimalAreasMatch3");
    Step()->SendMessage("OnJournalButtonClick");
    RunSeconds(1);
    EXPECT_TRUE(Journal()->IsWindowVisible());
    EXPECT_TRUE(Tutorial()->IsWindowVisible());
    // One press has to end both: the journal closes by itself, and the step follows because it has
    // nothing left to point at.
    Back();
    EXPECT_FALSE(Journal()->IsWindowVisible()) << "this step leaves the journal's back key alone";
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
}

TEST_F(JournalTutorialStepsTest, TheUpgradeStepLetsTheJournalGoWhenItEnds)
{
    game->SoftReset();
    RunSeconds(0.5);
    game->BuildManager()->items.push_back(std::make_shared<Business::TimedActionBusiness>());
    Show("UIFUEObjectUpgradeBusiness");
    Step()->SendMessage("OnOpenJournal");
    RunSeconds(1);
    // Recorded as soon as the journal opens, before the progress is shown or the action played.
    EXPECT_TRUE(game->BuildManager()->upgradeFUEWatched);
    // The same key is pressed twice in this test. Here the step still holds it and the journal
    // stays; after OnPlayAction it closes the journal, which this step, unlike the business step,
    // leaves open at its end.
    Back();
    EXPECT_TRUE(Journal()->IsWindowVisible());
    Step()->SendMessage("OnShowUpgradeProgress");
    Step()->SendMessage("OnPlayAction");
    RunSeconds(1);
    EXPECT_FALSE(Tutorial()->IsWindowVisible());
    Back();
    EXPECT_FALSE(Journal()->IsWindowVisible());
}
