/*
 * Plays the journal window through in a running town: the town's button opens it, a card's button
 * starts, speeds up or finishes a quest, and the tests then compare currencies, quest states and
 * visible windows. Animations need RunSeconds to pass, while quest timers are moved with
 * Clock::Jump. Quest state is prepared before Open() where a card must show it from the start. The
 * last tab is static and shared by all windows, so the fixture resets it for each test.
 */
#include "quests/journal/UIQuestJournalWindow.h"
#include "core/NumberTexts.h"

#include "engine/data/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/UIMaxMatch3LevelPopup.h"
#include "match3/screens/UINotEnoughKeysWindow.h"
#include "quests/QuestSystem.h"
#include "quests/journal/UIQuestElement.h"
#include "quests/journal/UIQuestJournal.h"
#include "quests/journal/UIQuestsContainer.h"
#include "quests/training/TrainingController.h"
#include "support/TownTest.h"
#include "town/shop/ShopController.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/widgets/UIProgressBar.h"

using namespace engine;
using Tabs = UIQuestJournalWindow::Tabs;

namespace {

/// The town with a story of its own: the town hall's three steps, the second of them a ten-minute build, and a well
/// that costs stars and coins, on the first day; an event pack runs beside it.
class UIQuestJournalWindowTest : public TownTest {
protected:
    UIQuestJournalWindowTest()
    {
        // questsOnFinish chains the town hall's steps, and the shared groupId puts them on one
        // card. A quest without groupId forms a group under its own id, which is why the tests
        // look up "fountain_clear" and "bakery_clear" as groups. The text must be in place before
        // Initialize.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="training"><day>
            <quest id="townhall_clear" groupId="townhall" icon="broom" priceStars="2" questsOnStart="" questsOnFinish="townhall_rebuild"/>
            <quest id="townhall_rebuild" groupId="townhall" icon="hammer" priceStars="1" duration="600" questsOnStart="" questsOnFinish="townhall_paint"/>
            <quest id="townhall_paint" groupId="townhall" icon="brush" questsOnStart="" questsOnFinish="NEXTDAY"/>
            <quest id="fountain_clear" icon="drop" priceStars="1" questsOnStart="" questsOnFinish="">
              <levelcurrency><currency type="Coins" value="5000"/></levelcurrency>
            </quest>
          </day><day><quest id="cottage_paint" questsOnStart="" questsOnFinish=""/></day></chapter></mainstory>
          <events><eventpack id="fair"><quests>
            <quest id="bakery_clear" eventsquest="true" questsOnStart="" questsOnFinish=""/>
          </quests></eventpack></events></q>)";
        QuestSystem::Instance()->Initialize();
        UIQuestJournalWindow::SetLastTab(Tabs::Quest);
        // The window is fetched but not opened, so a test can still change quests and currencies
        // before the cards are filled.
        journal = UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
    }

    static std::shared_ptr<Quest> QuestOf(const std::string& id) { return QuestSystem::Instance()->GetQuestByName(id); }
    static void GiveStars(int stars) { GameController::Instance()->AddCurrency(stars, SoftCurrencyType::Stars, true); }
    static int Stars() { return GameController::Instance()->GetStars(); }

    void Open()
    {
        // Goes through the button in the town, so no other window may cover it; the wait lets the
        // opening animation end.
        gametool::Play("tap GameUI/Hud/BottomLeft/Journal");
        RunSeconds(0.5);
    }
    Ref<UIQuestsContainer> List() const { return journal->questJournal->questsContainer; }
    Ref<UIQuestElement> Element(const std::string& groupId) const { return List()->GetQuestElement(groupId); }
    /// The names of the listed groups, in their order on the page.
    std::string Listed() const
    {
        std::string names;
        // Inactive children are skipped, because a card taken off the list is switched off and
        // kept for reuse.
        for (const Ref<SceneObject>& child : List()->elementsRoot->Children())
            if (child->IsActiveSelf())
                names += (names.empty() ? "" : " ") + child->GetComponent<UIQuestElement>()->GetQuestGroup()->GroupId();
        return names;
    }
    static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveSelf(); }
    bool Blocked() const { return journal->InputBlocker->IsActiveSelf(); }

    Ref<UIQuestJournalWindow> journal;
};

TEST_F(UIQuestJournalWindowTest, TheTownButtonOpensTheDaysQuestsWithTheirPrices)
{
    // Stops the test on a missing window, since the lines below would dereference null.
    ASSERT_TRUE(journal);
    Open();
    EXPECT_TRUE(journal->IsWindowCompletelyOpen());
    EXPECT_EQ(journal->ParentWindow, screen);
    EXPECT_EQ(journal->questJournal->DayNumberText->GetText(), "Day 1");
    EXPECT_FALSE(Shown(journal->questJournal->dailyQuestProgress->completeMark)) << "no quest of the day is done yet";
    // The day's groups, then the running event pack's.
    EXPECT_EQ(Listed(), "townhall fountain_clear bakery_clear");
    const Ref<UIQuestElement> hall = Element("townhall");
    EXPECT_EQ(hall->questTitle->GetText(), "Sweep the town hall steps");
    // Counts completed quests against the size of the group: none of the town hall's three is
    // done.
    EXPECT_EQ(hall->stagesTextElement->GetText(), "0 / 3");
    EXPECT_TRUE(Shown(hall->questImage->Owner()));
    // The size is asserted first because the next line dereferences begin(), which an empty map
    // does not allow.
    ASSERT_EQ(hall->PriceItems().size(), 1u);
    EXPECT_EQ(hall->PriceItems().begin()->second->text->GetText(), "2");
    EXPECT_FALSE(Shown(hall->goFinishZeroQuest));
    // A quest without price gets the one button instead; an untitled icon is hidden.
    EXPECT_TRUE(Shown(Element("bakery_clear")->goFinishZeroQuest));
    EXPECT_FALSE(Shown(Element("bakery_clear")->questImage->Owner()));
    // One item for the star and one for the coins of its level currency.
    EXPECT_EQ(Element("fountain_clear")->PriceItems().size(), 2u);
    EXPECT_FALSE(Blocked());

    // The back key closes it and the town's counters come back.
    gametool::Play("key escape");
    RunSeconds(0.5);
    EXPECT_TRUE(journal->IsWindowCompletelyClosed());
}

TEST_F(UIQuestJournalWindowTest, StartingAQuestFliesItsPriceInThenClosesTheJournalAndCharges)
{
    // Three stars against a price of two leave one, so a missing charge and a double charge both
    // show.
    GiveStars(3);
    Open();
    Element("townhall")->OnButtonCompleteClick();
    // The stars fly while the journal swallows taps; nothing is charged yet.
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Stars(), 3);
    // Covers the flight, the closing of the window and the charge, which follow one another.
    RunSeconds(1);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(journal->IsWindowVisible());
    EXPECT_EQ(Stars(), 1);
    // The quest has no duration, so starting it completes it at once, and its questsOnFinish makes
    // the next step available.
    EXPECT_EQ(QuestOf("townhall_clear")->Status, Quest::State::Complete);
    EXPECT_EQ(QuestOf("townhall_rebuild")->Status, Quest::State::Available);

    // Next time the group shows its next quest, with its own price.
    Open();
    EXPECT_EQ(Element("townhall")->questTitle->GetText(), "Put up the town hall's walls");
    EXPECT_EQ(Element("townhall")->stagesTextElement->GetText(), "1 / 3");
    EXPECT_EQ(Element("townhall")->PriceItems().begin()->second->text->GetText(), "1");
}

TEST_F(UIQuestJournalWindowTest, AShortPriceOpensNotEnoughKeysForTheFirstCurrencyThatIsShort)
{
    struct Case {
        std::string group;
        int stars;
        SoftCurrencyType shortOf;
    };
    // With one star the town hall, at two, is short of stars. The fountain's one star is covered,
    // so its 5000 coins are the first shortage; this relies on the test town starting with fewer
    // coins than that.
    for (const Case& test :
         {Case{"townhall", 1, SoftCurrencyType::Stars}, Case{"fountain_clear", 1, SoftCurrencyType::Coins}}) {
        // Takes away what the previous round left, so that the player holds exactly the stars of
        // the case.
        GameController::Instance()->TrySubstractCurrency(Stars(), SoftCurrencyType::Stars, true);
        GiveStars(test.stars);
        const int coins = GameController::Instance()->GetCoins();
        Open();
        Element(test.group)->OnButtonCompleteClick();
        RunSeconds(0.5);
        const auto keys =
            UIMainController::Instance()->GetWindow<UINotEnoughKeysWindow>(UIConstants::WINDOW_NOT_ENOUGH_KEYS);
        ASSERT_TRUE(keys);
        EXPECT_TRUE(keys->IsWindowVisible()) << test.group;
        EXPECT_EQ(keys->currencyType, test.shortOf) << test.group;
        EXPECT_FALSE(journal->IsWindowVisible());
        EXPECT_FALSE(Blocked());
        // Nothing may be charged in part: the star that would have covered the fountain's first
        // price is still there.
        EXPECT_EQ(std::pair(Stars(), GameController::Instance()->GetCoins()), std::pair(test.stars, coins));
        // The town hall's group id is not a quest id, so its current quest is named here; the
        // fountain's group and quest share one.
        EXPECT_EQ(QuestOf(test.group == "townhall" ? "townhall_clear" : test.group)->Status, Quest::State::Available);
        // The next round opens the journal from the town again, so this window has to be gone
        // first.
        keys->CloseWindow();
        RunSeconds(0.5);
    }
}

TEST_F(UIQuestJournalWindowTest, TheLastQuestOfTheStoryIsNeverStarted)
{
    // The quest named by maxQuest is the end of the story. Trying to start it brings up the popup
    // instead and leaves the quest available.
    GameController::Instance()->GameSettings()->maxQuest = "bakery_clear";
    Open();
    // The bakery has no price, so its card is used through the finish button and not through
    // OnButtonCompleteClick.
    Element("bakery_clear")->OnFinishZeroQuestClick();
    RunSeconds(0.5);
    const auto popup =
        UIMainController::Instance()->GetWindow<UIMaxMatch3LevelPopup>(UIConstants::POPUP_MAX_MATCH3_LEVEL);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->blockType, UIMaxMatch3LevelPopup::BlockProgressType::Quest);
    EXPECT_EQ(QuestOf("bakery_clear")->Status, Quest::State::Available);
}

TEST_F(UIQuestJournalWindowTest, ATimedQuestCountsDownOffersItsSpeedUpAndThenTheFinishButton)
{
    game->GameSettings()->speedUpPrices = {{0, 3}};
    // Completes at once for want of a duration, which makes the build available to be started.
    QuestOf("townhall_clear")->Start();
    const auto build = QuestOf("townhall_rebuild");
    build->Start();
    Open();
    // Started without its building's timer, it waits for the finish button.
    const Ref<UIQuestElement> hall = Element("townhall");
    EXPECT_TRUE(Shown(hall->goFinishZeroQuest));
    EXPECT_FALSE(Shown(hall->goTimer));
    journal->CloseWindow();
    RunSeconds(0.5);

    // The building is set before the timer starts; this is what turns the card from its finish
    // button to the countdown.
    build->TimedBuilding = "TownHall";
    build->StartTimer();
    Open();
    EXPECT_FALSE(Shown(hall->goFinishZeroQuest));
    EXPECT_TRUE(Shown(hall->goTimer));
    EXPECT_TRUE(Shown(hall->finishCoinsButton->Owner()));
    // The price was for starting the quest, so it gives way to the speed-up button while the timer
    // runs.
    EXPECT_FALSE(Shown(hall->PriceItems().begin()->second->Owner()));
    EXPECT_EQ(hall->timerTextElement->GetText(), "10m:0s");
    // 600 seconds less 100 leave 500, shown as 8m:20s. The two frames after the jump let the card
    // refresh its text.
    Clock::Jump(TimeSpan::FromSeconds(100));
    RunFrames(2);
    EXPECT_EQ(hall->timerTextElement->GetText(), "8m:20s");
    // The price is asked from the quest after the jump, so the button must follow the remaining
    // time and not keep the price of the start.
    EXPECT_EQ(hall->finishUsingCoinsButtonTextElement->GetText(), NumberTexts::Amount(build->GetSkipPrice()));

    // When the time is up the card turns to its finish button by itself, which completes the quest.
    Clock::Jump(TimeSpan::FromSeconds(600));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown(hall->goFinishZeroQuest));
    EXPECT_FALSE(Shown(hall->goTimer));
    EXPECT_FALSE(Shown(hall->finishCoinsButton->Owner()));
    hall->OnFinishZeroQuestClick();
    RunSeconds(0.5);
    EXPECT_FALSE(journal->IsWindowVisible());
    EXPECT_EQ(build->Status, Quest::State::Complete);
}

TEST_F(UIQuestJournalWindowTest, TheSpeedUpPaysOffTheTimerOrLeavesItRunning)
{
    game->GameSettings()->speedUpPrices = {{0, 30}};
    QuestOf("townhall_clear")->Start();
    const auto build = QuestOf("townhall_rebuild");
    build->Start();
    build->TimedBuilding = "TownHall";
    build->StartTimer();
    // All coins are taken away, so the first click cannot pay: the timer must keep running and the
    // journal stay open.
    GameController::Instance()->TrySubstractCurrency(GameController::Instance()->GetCoins(), SoftCurrencyType::Coins,
                                                     true);
    Open();
    Element("townhall")->OnSpeedUpButtonClick();
    RunSeconds(0.5);
    EXPECT_TRUE(build->TimerActive);
    EXPECT_TRUE(journal->IsWindowVisible());

    // Exactly the price of the whole remaining time, which is why zero coins are left once the
    // timer is paid off.
    GameController::Instance()->AddCurrency(30, SoftCurrencyType::Coins, true);
    Element("townhall")->OnSpeedUpButtonClick();
    RunSeconds(0.5);
    EXPECT_FALSE(build->TimerActive);
    EXPECT_EQ(GameController::Instance()->GetCoins(), 0);
    EXPECT_FALSE(journal->IsWindowVisible());
}

TEST_F(UIQuestJournalWindowTest, TheJournalOpensAgainOnTheTabLastShown)
{
    // Both features must be available, or their tabs would show the locked page in place of their
    // own.
    ShopController::Instance()->isAvailable = true;
    TrainingController::Instance()->isAvailable = true;
    Open();
    journal->OpenShopTab(true);
    EXPECT_EQ(UIQuestJournalWindow::LastTab(), Tabs::Shop);
    EXPECT_TRUE(journal->_journalShopTab->IsOn());
    EXPECT_FALSE(journal->_journalQuestsTab->IsOn());
    EXPECT_EQ(std::pair(Shown(journal->_shop), Shown(journal->_journal)), std::pair(true, false));
    // A second call with the same value changes nothing.
    journal->OpenShopTab(true);
    EXPECT_TRUE(Shown(journal->_shop));
    journal->CloseWindow();
    RunSeconds(0.5);

    // The window was closed in between, so the shop comes back from the static last tab.
    Open();
    EXPECT_TRUE(journal->_journalShopTab->IsOn());
    EXPECT_EQ(std::pair(Shown(journal->_shop), Shown(journal->_journal)), std::pair(true, false));
    // Switching by a toggle reports the old tab off, then the new one on.
    journal->_journalTrainingTab->SetOn(true);
    EXPECT_EQ(UIQuestJournalWindow::LastTab(), Tabs::Training);
    EXPECT_EQ(std::pair(Shown(journal->_training), Shown(journal->_shop)), std::pair(true, false));
    journal->OpenQuestTab(true);
    EXPECT_EQ(UIQuestJournalWindow::LastTab(), Tabs::Quest);
    EXPECT_TRUE(journal->_journalQuestsTab->IsOn());
    EXPECT_EQ(std::pair(Shown(journal->_journal), Shown(journal->_training)), std::pair(true, false));
    EXPECT_TRUE(Shown(journal->questJournal->playButtonPart));
}

TEST_F(UIQuestJournalWindowTest, TheDaysBarKeepsItsProgressWhenThePlayerComesBackToTheStoryTab)
{
    // Completed before the journal opens, so the bar has one quest to show from the first opening.
    QuestOf("townhall_clear")->Complete();
    RunSeconds(0.5);
    Open();
    const Ref<UIProgressBar> bar = journal->questJournal->dailyQuestProgress;
    // What the player sees: how far the bar's green reaches.
    const auto shown = [&] { return RectTransform::Of(bar->Owner()->Find("Bar/Area/Fill")).AnchorMax().x; };
    // The day holds the town hall's three steps and the fountain, so one done is 1 / 4 = 0.25. The
    // event pack's bakery is listed on the page but does not count.
    EXPECT_FLOAT_EQ(shown(), 0.25f) << "one of the day's four quests is done";
    for (const char* tab : {"Business", "Areas", "Training"}) {
        gametool::Play(std::string("tap Journal/Tabs/") + tab);
        RunSeconds(0.5);
        gametool::Play("tap Journal/Tabs/Story");
        // A full second lets the bar finish any animation started by coming back.
        RunSeconds(1);
        // The slider stands at 1 while the fill reaches a quarter, so its value would not reveal
        // lost progress; the fill's anchor does.
        EXPECT_EQ(bar->GetComponent<Slider>()->Value(), 1.f);
        EXPECT_FLOAT_EQ(shown(), 0.25f) << "back from " << tab;
        EXPECT_EQ(Listed(), "townhall fountain_clear bakery_clear") << "back from " << tab;
    }
}

TEST_F(UIQuestJournalWindowTest, ATabWhoseFeatureIsNotOpenTakesTapsAndSaysWhy)
{
    ShopController::Instance()->isAvailable = false;
    TrainingController::Instance()->isAvailable = true;
    Open();
    // A tab of a closed feature must stay interactable, otherwise a tap could not bring up the
    // explanation.
    for (const Ref<Toggle>& tab :
         {journal->_journalBusinessTab, journal->_journalShopTab, journal->_journalTrainingTab})
        EXPECT_TRUE(tab->interactable);
    struct Case {
        Ref<Toggle> tab;
        Ref<SceneObject> page;
        bool locked;
        std::string text;
    };
    // The locked tabs come first, so the later rows also prove that the locked page goes away
    // again. The business is expected to be locked in the test town without any setup.
    const std::vector<Case> cases{
        {journal->_journalBusinessTab, journal->_business, true, "The town has no business yet."},
        {journal->_journalShopTab, journal->_shop, true, "The decoration shop has not opened yet."},
        {journal->_journalTrainingTab, journal->_training, false, ""},
        {journal->_journalQuestsTab, journal->_journal, false, ""}};
    for (const Case& shown : cases) {
        shown.tab->SetOn(true);
        EXPECT_EQ(Shown(shown.page), !shown.locked) << shown.tab->Owner()->Name();
        EXPECT_EQ(Shown(journal->lockedPage), shown.locked) << shown.tab->Owner()->Name();
        // The text is checked just for locked tabs, and by its beginning, so more may follow the
        // sentence.
        if (shown.locked)
            EXPECT_TRUE(journal->lockedText->GetText().starts_with(shown.text)) << journal->lockedText->GetText();
    }
}

TEST_F(UIQuestJournalWindowTest, APlayButtonOfThePageClosesTheJournal)
{
    Open();
    // Taps the real button by its path, so the test also fails if something covers it or swallows
    // the tap.
    gametool::Play("tap Journal/Panel/Journal/Story/Play/Button");
    RunSeconds(0.5);
    EXPECT_FALSE(journal->IsWindowVisible());
    // OpenWindows() gives the names in one string, so the task window is looked for as a part of
    // it.
    EXPECT_NE(OpenWindows().find(UIConstants::WINDOW_MATCH3TASK), std::string::npos) << OpenWindows();
}

} // namespace
