/*
 * Checks the journal page that lists animal areas and the window that an area in the town opens,
 * against a small quest document of its own. The fixture puts that document in place, lets the
 * quest system read it, builds an area controller from the quest system and hands the controller
 * to the game. The list tests then feed areas to the journal as XML and compare the rows, the
 * chosen key and the game's active area with what is expected. Backgrounds are compared with the
 * container's own sprite fields, so the checks do not depend on particular art.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "quests/AnimalAreaPack.h"
#include "quests/QuestSystem.h"
#include "quests/areas/UIAnimalAreaContainer.h"
#include "quests/areas/UIAnimalAreaWindow.h"
#include "quests/journal/JournalController.h"
#include "quests/journal/UIQuestAnimalJournal.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/journal/UIQuestsContainer.h"
#include "support/TownTest.h"
#include "town/map/AnimalArea.h"
#include "town/map/AnimalAreaController.h"
#include "ui/widgets/UIProgressBar.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Four areas: A with two quests to play, B closed, C done with its one quest, D with one quest to play.
class AnimalAreaScreensTest : public TownTest {
protected:
    // The steps build on each other: the quest text has to be in place before the quest system
    // initializes, and the controller is filled from that system before the game takes it. No area
    // is listed in the journal here; a test does that with Journal().
    AnimalAreaScreensTest()
    {
        // Besides A to D there is "farm", which the reset test and the window test use. Its five
        // quests are what the window test counts as five elements and as the maximum of the
        // progress bar.
        Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<q><mainstory><chapter id="first"><day>
            <quest id="fountain_clear" questsOnStart="" questsOnFinish=""/></day></chapter></mainstory>
          <animalareas>
            <animalarea id="A"><quests><quest id="a1" questsOnStart="" questsOnFinish=""/>
              <quest id="a2" questsOnStart="" questsOnFinish=""/></quests></animalarea>
            <animalarea id="B"><quests><quest id="b1" questsOnStart="" questsOnFinish=""/></quests></animalarea>
            <animalarea id="C"><quests><quest id="c1" questsOnStart="" questsOnFinish=""/></quests></animalarea>
            <animalarea id="D"><quests><quest id="d1" questsOnStart="" questsOnFinish=""/></quests></animalarea>
            <animalarea id="farm"><quests>
              <quest id="f1" questsOnStart="" questsOnFinish=""/><quest id="f2" questsOnStart="" questsOnFinish=""/>
              <quest id="f3" questsOnStart="" questsOnFinish=""/><quest id="f4" questsOnStart="" questsOnFinish=""/>
              <quest id="f5" questsOnStart="" questsOnFinish=""/></quests></animalarea>
          </animalareas></q>)";
        QuestSystem::Instance()->Initialize();
        // C has no other quest, so this alone makes it a finished area, with 1 level of 1.
        QuestSystem::Instance()->GetQuestByName("c1")->Status = Quest::State::Complete;
        auto areas = std::make_shared<AnimalAreaController>();
        areas->LoadFromQuestSystem(*QuestSystem::Instance());
        game->SetAnimalAreaController(areas);
    }

    /// The journal lists these areas, which are open where the flag is set.
    void Journal(std::initializer_list<std::pair<const char*, bool>> listed)
    {
        // The pair {"B", false} becomes <area id="B" unlocked="false"/>. The order of the pairs is
        // the order in the document, not necessarily the order on the page.
        std::string document = "<journal><animalareas>";
        for (const auto& [id, open] : listed)
            document += fmt::format(R"(<area id="{}" unlocked="{}"/>)", id, open ? "true" : "false");
        // A failed ASSERT leaves only this helper, so the calling test would still go on after a
        // document that could not be read.
        ASSERT_TRUE(game->Journal()->ReadXml(document + "</animalareas></journal>"));
    }
    // Sets the last tab before the journal opens, so that it comes up on the animal areas. A test
    // that changes the list afterwards has to rebuild the page itself, as the filler test does.
    Ref<UIAnimalAreaContainer> OpenAreasTab()
    {
        UIQuestJournalWindow::SetLastTab(UIQuestJournalWindow::Tabs::AnimalArea);
        screen->ForceOpenJournal();
        RunSeconds(1);
        return UIMainController::Instance()
            ->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL)
            ->animalAreaContainer;
    }
    /// The rows in their order on the page, each as its id and its background.
    static std::vector<std::pair<std::string, Asset<Sprite>>> Rows(const UIAnimalAreaContainer& list)
    {
        // Children without a row component and rows that are switched off are skipped, which keeps
        // the filler under the same parent out of the result.
        std::vector<std::pair<std::string, Asset<Sprite>>> rows;
        for (const Ref<SceneObject>& child : list.elementsRoot->Children())
            if (const auto row = child->GetComponent<UIAnimalAreaObject>(); row && child->IsActiveSelf())
                rows.emplace_back(row->Origin()->Id, row->panelImage->GetSprite());
        return rows;
    }
    static Asset<Sprite> Filler(const UIAnimalAreaContainer& list)
    {
        // Inactive objects are searched as well, so the sprite can be read even while the filler
        // is switched off.
        return list.emptyPanel->Owner()->GetComponentInChildren<Image>(Inactive::Include)->GetSprite();
    }
    std::shared_ptr<AnimalAreaData> Data(const std::string& key) const
    {
        // The shared pointer is compared as it is, so a check against the active area asks for the
        // same object, not for equal content.
        return game->AnimalAreaController()->GetData(key);
    }
};

TEST_F(AnimalAreaScreensTest, TheResetMakesAnAreaForEachPackOfTheStory)
{
    game->Reset();
    // An ASSERT, because the lines below go through this pointer.
    ASSERT_TRUE(game->AnimalAreaController());
    EXPECT_TRUE(game->AnimalAreaController()->GetData("farm"));
    EXPECT_EQ(game->AnimalAreaController()->GetData("farm")->questPack,
              QuestSystem::Instance()->GetAnimalAreaPack("farm"));
}

TEST_F(AnimalAreaScreensTest, PlayableAreasComeFirstThenFinishedThenClosedInStripesAndTheFirstPlayableIsChosen)
{
    // Listed as A, B, C, D and shown as A, D, C, B. A and D both have quests left and keep their
    // listed order between them.
    Journal({{"A", true}, {"B", false}, {"C", true}, {"D", true}});
    const Ref<UIAnimalAreaContainer> list = OpenAreasTab();
    const auto rows = Rows(*list);
    ASSERT_EQ(rows.size(), 4u);
    // Stripes follow the place on the page: place 1 has available_1 and place 2 has available_0.
    // Place 0 would have available_0 but shows the choice, and the closed row at place 3 has the
    // locked sprite instead of a stripe.
    const std::vector<std::pair<std::string, Asset<Sprite>>> expected{
        {"A", list->selected}, {"D", list->available_1}, {"C", list->available_0}, {"B", list->locked}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(list->elementsRoot->Children().back(), list->emptyPanel->Owner()) << "the filler stays last";
    EXPECT_EQ(list->currentKey, "A");
    EXPECT_EQ(game->AnimalAreaController()->activeData, Data("A"));
    EXPECT_EQ(list->animalJournal->AnimalArea(), Data("A"));
    EXPECT_EQ(list->animalJournal->questsContainer->Elements().size(), 2u);

    // Finds a row through the journal's entry for the area, so the checks below do not depend on
    // where the row stands.
    const auto row = [&](const std::string& id) { return list->GetByOrigin(game->Journal()->GetAnimalArea(id)); };
    EXPECT_TRUE(row("C")->checkmark->IsActiveSelf());
    EXPECT_FALSE(row("C")->lockImage->IsActiveSelf());
    EXPECT_EQ(game->Journal()->GetAnimalArea("C")->MaxLevels, 1);
    EXPECT_EQ(game->Journal()->GetAnimalArea("C")->CurrentLevel, 1);
    EXPECT_TRUE(row("B")->lockImage->IsActiveSelf());
    EXPECT_FALSE(row("B")->checkmark->IsActiveSelf()) << "a closed area is never shown done";
    EXPECT_FALSE(row("A")->checkmark->IsActiveSelf());

    // Another choice gives the first its stripe back; leaving the page forgets the active area.
    row("D")->OnChoise();
    EXPECT_EQ(row("A")->panelImage->GetSprite(), list->available_0);
    EXPECT_EQ(row("D")->panelImage->GetSprite(), list->selected);
    EXPECT_EQ(list->animalJournal->questsContainer->Elements().size(), 1u);
    // Leaving hides the list and clears the active area, but the choice survives: on return D is
    // active again, not the first playable A.
    list->OnExitFromAnimalQuestJournal();
    EXPECT_FALSE(game->AnimalAreaController()->activeData);
    EXPECT_FALSE(list->Owner()->IsActiveSelf());
    list->OnReturnFromQuestJournal();
    EXPECT_TRUE(list->Owner()->IsActiveSelf());
    EXPECT_EQ(game->AnimalAreaController()->activeData, Data("D"));
}

TEST_F(AnimalAreaScreensTest, WithEveryAreaClosedTheFirstRowIsChosenAndItsJournalIsEmpty)
{
    // With nothing playable the choice still falls on a row, but only as a key: neither the
    // journal page nor the controller gets an area.
    Journal({{"A", false}, {"D", false}});
    const Ref<UIAnimalAreaContainer> list = OpenAreasTab();
    EXPECT_EQ(list->currentKey, "A");
    EXPECT_FALSE(list->animalJournal->AnimalArea());
    EXPECT_FALSE(game->AnimalAreaController()->activeData);
    EXPECT_TRUE(list->animalJournal->questsContainer->Elements().empty());
}

TEST_F(AnimalAreaScreensTest, WithEveryAreaOpenTheFillerGoesOnWithTheStripes)
{
    // The filler takes the stripe of the place after the last row. Three rows fill places 0 to 2,
    // so it stands at place 3 with available_1; two rows leave it at place 2 with available_0.
    struct Case {
        std::initializer_list<std::pair<const char*, bool>> listed;
        bool secondStripe;
    };
    const Ref<UIAnimalAreaContainer> list = OpenAreasTab();
    for (const Case& c :
         {Case{{{"A", true}, {"C", true}, {"D", true}}, true}, Case{{{"A", true}, {"D", true}}, false}}) {
        // One page serves both cases. The key is emptied so that the earlier choice does not carry
        // over, and the old rows go before the journal entries behind them are replaced.
        list->currentKey.clear();
        list->ClearContainer();
        Journal(c.listed);
        list->UpdateContainer();
        EXPECT_EQ(Rows(*list).size(), c.listed.size());
        EXPECT_EQ(Filler(*list), c.secondStripe ? list->available_1 : list->available_0) << c.listed.size();
    }
}

TEST_F(AnimalAreaScreensTest, TheTownsAreaOpensItsWindowWithItsQuestsAndProgressAndItsPlayButtonPlaysItsTrack)
{
    const auto window = UIMainController::Instance()->GetWindow<UIAnimalAreaWindow>(UIConstants::WINDOW_ANIMAL_AREA);
    // No area has been clicked yet, so the window has none to show; the call has to come back with
    // a log line.
    EXPECT_NE(Logged([&] { window->UpdateQuests(); }).find("AnimalArea == null"), std::string::npos);

    // The key alone ties this bare scene object to the farm's data. The click handler is called
    // directly, so no screen position is involved.
    const Ref<AnimalArea> area = SceneObject::Create("Farm")->AddComponent<AnimalArea>();
    area->key = "farm";
    area->OnPointerClick({});
    RunSeconds(1);
    ASSERT_TRUE(window->IsWindowCompletelyOpen());
    EXPECT_EQ(window->questsContainer->Elements().size(), 5u);
    // The quest document gives areas nothing but an id, so this title comes from elsewhere.
    EXPECT_EQ(window->DayNumberText->GetText(), "Life on the farm");
    const Ref<Slider> bar = window->dailyQuestProgress->GetComponent<Slider>();
    EXPECT_EQ(bar->MaxValue(), 5);
    // None of f1 to f5 is complete, hence 0 of 5.
    EXPECT_EQ(bar->Value(), 0);

    window->OnPlayButton();
    // Read before time moves on: the area becomes active with the press itself, while the window
    // gets a second to go away.
    EXPECT_EQ(game->AnimalAreaController()->activeData, Data("farm"));
    RunSeconds(1);
    EXPECT_FALSE(window->IsWindowVisible());
}

} // namespace
