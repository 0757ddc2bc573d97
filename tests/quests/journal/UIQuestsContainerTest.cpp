/*
 * Tests the list that shows one card per quest group. The list fills from its quest pack when the
 * window opens, keeps its cards by group id, and returns removed cards to a pool from which later
 * groups are served. The tests add and remove groups directly or change quests and let the page
 * call UpdateQuests, then look at the cards' scale, prices and activity. Leaving and appearing are
 * animations that share the window's input blocker, so time must pass before their end state
 * holds.
 */
#include "quests/journal/UIQuestsContainer.h"

#include "engine/ui/Text.h"
#include "quests/QuestSystem.h"
#include "quests/journal/UIBaseJournalWindow.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "quests/journal/UIQuestElement.h"
#include "quests/journal/UIQuestJournal.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "support/TownTest.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

namespace {

/// The lists of the journal with a story of their own: a day of three groups, an event pack and an animal area.
class UIQuestsContainerTest : public TownTest {
protected:
    UIQuestsContainerTest()
    {
        // The day has five quests in three groups. With the event pack's bakery the story page
        // lists four cards, while the farm's windmill belongs to the page of the areas.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="training"><day>
            <quest id="townhall_clear" groupId="townhall" priceStars="1" questsOnStart="" questsOnFinish="townhall_rebuild"/>
            <quest id="townhall_rebuild" groupId="townhall" priceStars="1" duration="600" questsOnStart="" questsOnFinish="townhall_paint"/>
            <quest id="townhall_paint" groupId="townhall" questsOnStart="" questsOnFinish=""/>
            <quest id="fountain_clear" priceStars="1" questsOnStart="" questsOnFinish="">
              <levelcurrency><currency type="Coins" value="10"/></levelcurrency>
            </quest>
            <quest id="cottage_paint" questsOnStart="" questsOnFinish=""/>
          </day></chapter></mainstory>
          <events><eventpack id="fair"><quests><quest id="bakery_clear" eventsquest="true" questsOnStart="" questsOnFinish=""/></quests></eventpack></events>
          <animalareas><animalarea id="farm"><quests><quest id="windmill_clear" questsOnStart="" questsOnFinish=""/></quests></animalarea></animalareas>
          </q>)";
        QuestSystem::Instance()->Initialize();
        UIQuestJournalWindow::SetLastTab(UIQuestJournalWindow::Tabs::Quest);
        window = UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
        window->OpenWindow();
        RunSeconds(0.5);
        // This is the list of the story page; the page of the animal areas has a container of its
        // own.
        list = window->questJournal->questsContainer;
    }

    static std::shared_ptr<Quest> QuestOf(const std::string& id) { return QuestSystem::Instance()->GetQuestByName(id); }
    // The lookup uses at(), so an unknown id throws instead of giving a null group.
    static std::shared_ptr<QuestGroup> Group(const std::string& id)
    {
        return QuestSystem::Instance()->AllQuestGroups.at(id);
    }
    static int ShownPrices(const UIQuestElement& element)
    {
        int shown = 0;
        // Counts active items, because a reused card may still hold switched-off prices of an
        // earlier quest.
        for (const auto& [type, item] : element.PriceItems())
            shown += item->Owner()->IsActiveSelf() ? 1 : 0;
        return shown;
    }
    bool Blocked() const { return window->InputBlocker->IsActiveSelf(); }

    Ref<UIQuestJournalWindow> window;
    Ref<UIQuestsContainer> list;
};

TEST_F(UIQuestsContainerTest, AListedGroupIsOnlyRefreshedAndAnotherPackEmptiesTheList)
{
    ASSERT_EQ(list->Elements().size(), 4u);
    const Ref<UIQuestElement> hall = list->GetQuestElement("townhall");
    // Asking for the animation matters: a new card would start at scale zero, so the scale of one
    // below shows that the listed card was kept.
    list->AddQuestElement(Group("townhall"), true);
    EXPECT_EQ(list->Elements().size(), 4u);
    EXPECT_EQ(list->GetQuestElement("townhall"), hall);
    EXPECT_EQ(hall->Owner()->LocalScale(), Vec3(1)) << "no second spawn";
    EXPECT_EQ(list->GetFirstQuestElement(), hall);

    // Setting the pack already shown must leave the cards alone; a different one clears the list
    // without an animation.
    list->SetQuestPack(list->QuestPack());
    EXPECT_EQ(list->Elements().size(), 4u);
    list->SetQuestPack(QuestSystem::Instance()->GetAnimalAreaPack("farm"));
    EXPECT_TRUE(list->Elements().empty());
    EXPECT_FALSE(hall->Owner()->IsActiveSelf()) << "back in the pool at once";
}

TEST_F(UIQuestsContainerTest, APooledCardShowsOnlyThePriceOfItsNewQuest)
{
    const Ref<UIQuestElement> fountain = list->GetQuestElement("fountain_clear");
    EXPECT_EQ(ShownPrices(*fountain), 2);
    // The order matters: the fountain goes in last, so its card with two prices is the one handed
    // to the town hall, which costs stars alone. A coin price left over would make the count 2
    // instead of 1.
    list->RemoveQuestElement(Group("townhall"), false);
    list->RemoveQuestElement(QuestOf("fountain_clear"), false);
    // The pool hands back the card that went in last.
    list->AddQuestElement(Group("townhall"), false);
    ASSERT_EQ(list->GetQuestElement("townhall"), fountain);
    EXPECT_EQ(ShownPrices(*fountain), 1);
    // The object is named after the group's current quest, not after the group.
    EXPECT_EQ(fountain->Owner()->Name(), "townhall_clear");
}

TEST_F(UIQuestsContainerTest, ACompletedGroupLeavesWithItsAnimationWhileInputIsBlocked)
{
    const Ref<UIQuestElement> cottage = list->GetQuestElement("cottage_paint");
    QuestOf("cottage_paint")->Start();
    window->questJournal->UpdateQuests();
    // The group leaves the map at once, while its card stays active until the animation is over.
    EXPECT_FALSE(list->Elements().contains("cottage_paint"));
    EXPECT_TRUE(cottage->Owner()->IsActiveSelf());
    EXPECT_TRUE(Blocked());
    RunSeconds(1.5);
    EXPECT_FALSE(Blocked()) << "every tween of the leave ends";
    EXPECT_FALSE(cottage->Owner()->IsActiveSelf());
    // The scales must be back at one, or the next group to get this card from the pool would
    // appear shrunk.
    EXPECT_EQ(cottage->Owner()->LocalScale(), Vec3(1));
    EXPECT_EQ(cottage->buttonPanel->LocalScale(), Vec3(1));
    // The progress grows, and a group that comes next pops in and lets go of the input at its end.
    list->AddQuestElement(Group("cottage_paint"), true);
    EXPECT_EQ(list->GetQuestElement("cottage_paint")->Owner()->LocalScale(), Vec3(0));
    // Blocked by hand here, since adding a card does not block the input itself in this test; the
    // end of the pop-in has to release it.
    window->BlockInput();
    RunSeconds(1);
    EXPECT_EQ(list->GetQuestElement("cottage_paint")->Owner()->LocalScale(), Vec3(1));
    EXPECT_FALSE(Blocked());
}

TEST_F(UIQuestsContainerTest, EventQuestsAreListedOnlyBesideADay)
{
    EXPECT_TRUE(list->Elements().contains("bakery_clear"));
    const Ref<UIQuestAnimalJournal> areas = window->animalJournal;
    // The area must be set before UpdateQuests, which takes the quests from its pack.
    areas->SetAnimalArea(std::make_shared<AnimalAreaData>(
        AnimalAreaData{.key = "farm", .questPack = QuestSystem::Instance()->GetAnimalAreaPack("farm")}));
    areas->UpdateQuests();
    // The fair still runs, so a size of one proves that its bakery was left out.
    EXPECT_EQ(areas->questsContainer->Elements().size(), 1u);
    EXPECT_TRUE(areas->questsContainer->Elements().contains("windmill_clear"));
}

TEST_F(UIQuestsContainerTest, OnlyAnUntimedLastStepLeavesTheListOnceStarted)
{
    const Ref<UIQuestElement> hall = list->GetQuestElement("townhall");
    EXPECT_FALSE(hall->ShouldHideQuestElement()) << "the first of three";
    QuestOf("townhall_clear")->Start();
    // The card picks up the group's next quest through this call, so it has to follow each change
    // of state.
    hall->UpdateCurrentQuest();
    EXPECT_FALSE(hall->ShouldHideQuestElement()) << "a timed one";
    EXPECT_EQ(hall->stagesTextElement->GetText(), "1 / 3");
    // Starting a timed quest does not complete it, so Complete is called as well to reach the last
    // step, which has no duration.
    QuestOf("townhall_rebuild")->Start();
    QuestOf("townhall_rebuild")->Complete();
    hall->UpdateCurrentQuest();
    EXPECT_TRUE(hall->ShouldHideQuestElement());
    EXPECT_TRUE(list->GetQuestElement("fountain_clear")->ShouldHideQuestElement()) << "a group of one";
}

TEST_F(UIQuestsContainerTest, TheDaysProgressGrowsOnlyAfterAQuestWasDone)
{
    // PreviosQuestCompleted compares the number with the one it remembers and then keeps the new
    // one, so the order of the calls is part of the test. Five are the day's quests without the
    // event's.
    const Ref<UIQuestJournal> story = window->questJournal;
    // The first update noted five open quests without animating; a change of that number animates once.
    EXPECT_FALSE(story->PreviosQuestCompleted(5));
    EXPECT_TRUE(story->PreviosQuestCompleted(4));
    EXPECT_FALSE(story->PreviosQuestCompleted(4));
}

TEST_F(UIQuestsContainerTest, TheAreaPageHasNothingToPlayWhileNoAreaIsOpen)
{
    const Ref<UIQuestAnimalJournal> areas = window->animalJournal;
    // Switched on first, so that finding it off below is the work of SetActive.
    areas->playButtonPart->SetActive(true);
    areas->SetActive(true);
    EXPECT_FALSE(areas->playButtonPart->IsActiveSelf());
}

} // namespace
