/*
 * Checks the journal's hint panel in two halves. UpdateConditions reads the quests and the journal
 * into the flags of what is available or locked, and UpdateHelper turns those flags, the last tab
 * and the chosen animal area into a text and buttons. Some tests set the flags by hand and call
 * UpdateHelper alone, others change the game and run UpdateConditions first. Shows() folds the
 * visible panel into one string, so that an expectation covers text and buttons together.
 */
#include "quests/journal/UIJournalHelper.h"

#include "content/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/settings/GameSettings.h"
#include "quests/QuestSystem.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "support/TownTest.h"

using namespace engine;
using Tabs = UIQuestJournalWindow::Tabs;

namespace {

/// The hint panel of the journal's quest pages, with a day of two quests and the journal's animal areas.
class UIJournalHelperTest : public TownTest {
protected:
    UIJournalHelperTest()
    {
        // The text has to be replaced before Initialize, which builds the quest system from it.
        // The farm gets a quest pack here; the pond exists just in the journal below.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="training"><day>
            <quest id="townhall_clear" questsOnStart="" questsOnFinish=""/>
            <quest id="fountain_clear" questsOnStart="" questsOnFinish=""/>
          </day></chapter></mainstory>
          <animalareas><animalarea id="farm"><quests><quest id="windmill_clear" questsOnStart="" questsOnFinish=""/></quests></animalarea></animalareas>
          </q>)";
        QuestSystem::Instance()->Initialize();
        game->Journal()->ReadXml(R"(<journal><animalareas><area id="farm"/><area id="pond"/></animalareas></journal>)");
        journal = UIMainController::Instance()->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL);
        // The last tab is static and outlives a window, so it is set before opening; a tab left by
        // another test would otherwise decide the page.
        UIQuestJournalWindow::SetLastTab(Tabs::Quest);
        journal->OpenWindow();
        RunSeconds(0.5);
        hint = journal->Owner()->Find("Panel/Journal/Hint")->GetComponent<UIJournalHelper>();
    }

    /// What the panel shows: its text's key, or "hidden", and its buttons.
    std::string Shows() const
    {
        // A hidden panel ends the check here, so the state its buttons were left in does not
        // matter.
        if (!hint->Owner()->IsActiveSelf())
            return "hidden";
        std::string shown;
        // The text is recognised by comparing it with the five translated keys. Any other text,
        // such as the one naming the task for a locked area, leaves the name empty.
        for (const auto& [key, keyName] :
             {std::pair{hint->lockedAreaKey, "locked"}, std::pair{hint->areaFinishedKey, "area done"},
              std::pair{hint->areaFinishedAndAnyLockedKey, "area done, others locked"},
              std::pair{hint->storyFinishedKey, "story done"}, std::pair{hint->allQuestsFinishedKey, "all done"}})
            if (hint->description->GetText() == Language::Get(key, "Journal"))
                shown = keyName;
        for (const auto& [button, name] : {std::pair{hint->storyButton, "story"}, std::pair{hint->areasButton, "areas"},
                                           std::pair{hint->trainingButton, "training"}})
            if (button->IsActiveSelf())
                shown += std::string(" +") + name;
        // The buttons' panel must be active exactly when a button is. The plus sign stands for a
        // shown button, so no key name above may contain one.
        if (hint->buttonsPanel->IsActiveSelf() != (shown.find('+') != std::string::npos))
            shown += " (buttons panel wrong)";
        return shown;
    }

    Ref<UIQuestJournalWindow> journal;
    Ref<UIJournalHelper> hint;
};

TEST_F(UIJournalHelperTest, ThePanelTellsWhyAPageIsEmptyAndLeadsWhereThereIsSomethingToDo)
{
    struct Case {
        Tabs tab;
        bool story, areas, anyLocked, training, areaChosen;
        std::string shows;
    };
    // With the farm chosen and finished, anyLocked alone gives "area done, others locked", while
    // the row that also has areas available gives plain "area done". On the areas' tab the areas
    // button is not expected, since the player is already there.
    const Case cases[] = {
        {Tabs::Quest, true, true, false, true, false, "hidden"},
        {Tabs::Quest, false, true, false, false, false, "story done +areas"},
        {Tabs::Quest, false, false, false, true, false, "all done +training"},
        {Tabs::Quest, false, false, true, false, false, "all done"},
        {Tabs::AnimalArea, true, false, false, false, false, "locked +story"},
        {Tabs::AnimalArea, false, true, false, false, false, "story done"},
        {Tabs::AnimalArea, true, false, true, false, true, "area done, others locked +story"},
        {Tabs::AnimalArea, true, true, true, true, true, "area done +story +training"},
        {Tabs::AnimalArea, false, true, false, false, true, "area done"},
    };
    const auto farm = QuestSystem::Instance()->GetAnimalAreaPack("farm");
    // This is the farm's one quest, so completing it makes a chosen farm a finished area.
    farm->Quests.at("windmill_clear")->Status = Quest::State::Complete;
    for (const Case& test : cases) {
        UIQuestJournalWindow::SetLastTab(test.tab);
        journal->animalJournal->SetAnimalArea(
            test.areaChosen ? std::make_shared<AnimalAreaData>(AnimalAreaData{.key = "farm", .questPack = farm})
                            : nullptr);
        hint->storyIsAvailable = test.story;
        hint->animalAreasIsAvailable = test.areas;
        hint->animalAreasAnyLocked = test.anyLocked;
        hint->trainingIsAvailable = test.training;
        // UpdateConditions must not run here, as it would replace the flags of the row with those
        // of the game.
        hint->UpdateHelper();
        // A failure prints the tab's number and the five flags in the order of the struct; the
        // first row's flags read 11010.
        EXPECT_EQ(Shows(), test.shows) << static_cast<int>(test.tab) << test.story << test.areas << test.anyLocked
                                       << test.training << test.areaChosen;
    }
    // A chosen area with a quest to do needs no hint.
    farm->Quests.at("windmill_clear")->Status = Quest::State::Available;
    // The last row left the farm chosen and showed "area done", so the quest's status is the one
    // thing that changed.
    hint->UpdateHelper();
    EXPECT_EQ(Shows(), "hidden");
}

TEST_F(UIJournalHelperTest, TheStoryCountsAsDoneWhenItsOnlyQuestLeftIsTheLastOfTheStory)
{
    // With the maximum set to the fountain, completing the town hall's quest leaves nothing but
    // the last quest of the story open.
    game->GameSettings()->maxQuest = "fountain_clear";
    // Two open quests leave the story as it was seen.
    hint->storyIsAvailable = false;
    hint->UpdateConditions();
    EXPECT_FALSE(hint->storyIsAvailable);
    QuestSystem::Instance()->GetQuestByName("townhall_clear")->Status = Quest::State::Complete;
    // Set to true first, so that the false below can come from UpdateConditions alone.
    hint->storyIsAvailable = true;
    hint->UpdateConditions();
    EXPECT_FALSE(hint->storyIsAvailable);
    EXPECT_FALSE(hint->animalAreasIsAvailable) << "no area is unlocked";
    EXPECT_TRUE(hint->animalAreasAnyLocked);

    // The pond stays locked, yet one open area with a quest to do is enough for the areas to count
    // as available.
    game->Journal()->UnlockAnimalArea("farm");
    hint->UpdateConditions();
    EXPECT_TRUE(hint->animalAreasIsAvailable);
    hint->UpdateHelper();
    EXPECT_EQ(Shows(), "story done +areas");
    // Its button leads to the areas' tab.
    hint->OnAreasButtonClick();
    EXPECT_EQ(UIQuestJournalWindow::LastTab(), Tabs::AnimalArea);
    EXPECT_TRUE(journal->_journalAnimalAreaTab->IsOn());
    EXPECT_TRUE(journal->_areas->IsActiveSelf());
}

TEST_F(UIJournalHelperTest, AChosenLockedAreaSaysWhichTaskOfTheStoryOpensIt)
{
    // Reading the journal again adds the orchard, the case for which no opening task is found.
    game->Journal()->ReadXml(
        R"(<journal><animalareas><area id="farm"/><area id="pond"/><area id="orchard"/></animalareas></journal>)");
    UIQuestJournalWindow::SetLastTab(Tabs::AnimalArea);
    // No area data is set, so the area is known to the panel by its id alone.
    journal->animalJournal->SetAnimalArea(nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"farm", "Finish “Plan a spring fair” in the story to open the Farm."},
        {"pond", "Finish “Open the spring fair” in the story to open the Pond."},
        // No task of the story is known to open it.
        {"orchard", "The #!#AnimalArea.orchard.Name#!# opens as the story goes on."},
    };
    for (const auto& [area, says] : cases) {
        journal->animalJournal->SetChosenAreaId(area);
        hint->UpdateHelper();
        // The text is compared directly because Shows() does not know texts that name a task.
        EXPECT_EQ(hint->description->GetText(), says) << area;
        EXPECT_TRUE(hint->lockIcon->IsActiveSelf()) << area;
        EXPECT_TRUE(hint->storyButton->IsActiveSelf()) << area;
    }
    // Open, or not chosen, an area has no lock to explain.
    game->Journal()->UnlockAnimalArea("farm");
    // Even the open farm falls back to the general locked text here: the test calls UpdateHelper
    // after the unlock without refreshing the conditions.
    for (const char* area : {"farm", ""}) {
        journal->animalJournal->SetChosenAreaId(area);
        hint->UpdateHelper();
        EXPECT_EQ(Shows(), "locked +story") << area;
        EXPECT_FALSE(hint->lockIcon->IsActiveSelf()) << area;
    }
}

TEST_F(UIJournalHelperTest, TheVideoOfferStaysHiddenWithoutTheAdvertisementBusiness)
{
    const auto video = journal->Owner()->Find("Panel/Journal/Video")->GetComponent<UIJournalAdvertismentHelper>();
    video->Open();
    video->UpdateConditions();
    EXPECT_FALSE(video->Owner()->IsActiveSelf());
    video->Open();
    // Playing without the business must neither bring the offer up nor close the journal.
    video->OnPlay();
    EXPECT_FALSE(video->Owner()->IsActiveSelf());
    EXPECT_TRUE(journal->IsWindowVisible());
}

} // namespace
