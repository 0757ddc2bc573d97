/*
 * Checks the training page of the journal: one tab for each species and one row for each opened
 * training. The page is built once per test, and its rows are reached through the item container
 * that it holds. The items themselves belong to the TrainingController, so a test changes an item,
 * asks the page or the row to update and compares texts, sprites and panels. Button handlers are
 * called directly in place of clicks.
 */
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "quests/training/TrainingController.h"
#include "quests/training/screens/UITraingTypeContainer.h"
#include "quests/training/screens/UITrainingItemContainer.h"
#include "support/TownTest.h"
#include "ui/widgets/UIPrice.h"

using Training::AnimalType;

namespace {

/// The training page of the journal with the trainings of the game's settings: the tiger's balance (three steps), the
/// lion's roar (two steps) and the zebra's stripes (two steps, locked); the other species have none.
class TrainingScreensTest : public TownTest {
protected:
    TrainingScreensTest()
    {
        page = Instantiate(engine::LoadTemplate<UITraingTypeContainer>("quests/training/TrainingTab"),
                           UIMainController::Instance()->windowsRoot);
        // A frame runs before the page is used, so that its components have had a turn.
        RunFrames(1);
        rows = page->itemContainer;
    }

    static Asset<TrainingItem> Item(const std::string& key)
    {
        for (const auto& item : TrainingController::Instance()->trainingItems)
            if (item->key == key)
                return item;
        throw std::runtime_error("no training " + key);
    }
    // Tabs are found by a species value made on the spot, rows by the item object that the
    // controller holds.
    Ref<UITrainingType> Tab(AnimalType species) const { return page->GetByOrigin(TrainingType{species}); }
    Ref<UITrainingItem> Row(const std::string& key) const { return rows->GetByOrigin(Item(key)); }
    /// Which of the row's three panels show, as "progress", "ready" or "finished".
    static std::string Panels(const UITrainingItem& row)
    {
        // The names are joined in a fixed order, so two panels showing at once would give
        // "progress ready" and fail a comparison with a single name.
        std::string shown;
        for (const auto& [name, panel] :
             {std::pair{"progress", row.progressButtonPanel}, std::pair{"ready", row.readyButtonPanel},
              std::pair{"finished", row.finishedPanel}})
            if (panel->IsActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }

    Ref<UITraingTypeContainer> page;
    Ref<UITrainingItemContainer> rows;
};

TEST_F(TrainingScreensTest, SpeciesWithoutTrainingsHaveLockedTabsThatStayLocked)
{
    page->UpdateContainer();
    // The seven species are the three with trainings and the four listed below, so a species
    // without trainings gets a tab as well.
    ASSERT_EQ(page->Count(), 7);
    EXPECT_EQ(Tab(AnimalType::tigers)->text->GetText(), "Tigers");
    // The flag, the button and the sprite are checked together, since a tab could report being
    // locked and still look or act open.
    for (const AnimalType species :
         {AnimalType::panthers, AnimalType::giraffes, AnimalType::rhinos, AnimalType::other}) {
        EXPECT_TRUE(Tab(species)->LockedState());
        EXPECT_FALSE(Tab(species)->button->interactable);
        EXPECT_EQ(Tab(species)->panelImage->GetSprite(), Tab(species)->lockedSprite);
    }
    // The zebra's only training is locked, but it exists, and that is enough to open the tab.
    EXPECT_FALSE(Tab(AnimalType::zebras)->LockedState());

    Tab(AnimalType::lions)->OnChoise();
    EXPECT_TRUE(Tab(AnimalType::lions)->SelectedState());
    EXPECT_EQ(Tab(AnimalType::lions)->panelImage->GetSprite(), Tab(AnimalType::lions)->selectedSprite);
    // Choosing another tab puts the previous one back to its default look. That reset must pass
    // over locked tabs, which the rhinos show below.
    Tab(AnimalType::tigers)->OnChoise();
    EXPECT_TRUE(Tab(AnimalType::lions)->DefaultState());
    EXPECT_EQ(Tab(AnimalType::lions)->panelImage->GetSprite(), Tab(AnimalType::lions)->defaultSprite);
    EXPECT_TRUE(Tab(AnimalType::rhinos)->LockedState());
    EXPECT_FALSE(Tab(AnimalType::rhinos)->button->interactable);
    EXPECT_EQ(Tab(AnimalType::rhinos)->panelImage->GetSprite(), Tab(AnimalType::rhinos)->lockedSprite);
    // A tab's rebuild does not unlock it either.
    page->UpdateContainer();
    EXPECT_TRUE(Tab(AnimalType::rhinos)->LockedState());
}

TEST_F(TrainingScreensTest, ATabSetterFlipsTheOtherFlags)
{
    page->UpdateContainer();
    const auto tab = Tab(AnimalType::tigers);
    // Each setter gives the other two flags the opposite of its own value. Passing false therefore
    // turns both locked and selected on, while true leaves just one flag set.
    tab->SetDefaultState(false);
    EXPECT_TRUE(tab->LockedState());
    EXPECT_TRUE(tab->SelectedState());
    tab->SetSelectedState(true);
    EXPECT_EQ(std::tuple(tab->LockedState(), tab->SelectedState(), tab->DefaultState()),
              std::tuple(false, true, false));
}

TEST_F(TrainingScreensTest, OnlyOpenedTrainingsGetRowsAndRowsOnceShownStay)
{
    rows->UpdateContainer(AnimalType::tigers);
    EXPECT_EQ(rows->Count(), 1);
    // The rhinos add no row, and the tiger's row stays when another species is asked for; the lion
    // then makes two.
    rows->UpdateContainer(AnimalType::rhinos);
    rows->UpdateContainer(AnimalType::lions);
    EXPECT_EQ(rows->Count(), 2);
    // Without a species all trainings are considered, but the zebra is still locked, so the count
    // stays at 2.
    rows->UpdateContainer();
    EXPECT_EQ(rows->Count(), 2);
    EXPECT_FALSE(rows->Contains(Item("ZebraStripes")));

    TrainingController::Instance()->UnlockTrainingItem("ZebraStripes");
    rows->UpdateContainer();
    EXPECT_EQ(rows->Count(), 3);
    EXPECT_NE(Row("ZebraStripes")->currentIcon, nullptr);
}

TEST_F(TrainingScreensTest, ARowShowsItsStepsAndTheButtonsThatFitThem)
{
    const auto tiger = Item("TigerBalance");
    // One step of three is done, so the price shown must be that of the second step, 200.
    tiger->upgrade.upgrade.currentProgress = 1;
    rows->UpdateContainer();
    const auto row = Row("TigerBalance");
    EXPECT_EQ(row->key->GetText(), "Sunny keeps her balance");
    EXPECT_EQ(row->currentProgress->GetText(), "1 / 3");
    EXPECT_EQ(Panels(*row), "progress");
    EXPECT_EQ(row->back->GetSprite(), row->defaultBack);
    EXPECT_TRUE(row->price->Owner()->IsActiveSelf());
    EXPECT_EQ(row->price->priceText->GetText(), "200");

    // All steps won: only the show, and no price.
    tiger->upgrade.upgrade.currentProgress = 3;
    // Redraws this one row from its item, without an update of the container.
    row->UpdateProgress();
    EXPECT_EQ(row->currentProgress->GetText(), "3 / 3");
    EXPECT_EQ(Panels(*row), "ready");
    EXPECT_FALSE(row->price->Owner()->IsActiveSelf());

    // Once shown: only the replay, on the golden back.
    row->OnPlayCutsceneButtonAction();
    EXPECT_TRUE(tiger->Finished());
    EXPECT_EQ(Panels(*row), "finished");
    EXPECT_EQ(row->back->GetSprite(), row->completedBack);
}

TEST_F(TrainingScreensTest, TheBuyButtonPaysForAStepAndTheRowFollows)
{
    // Exactly the price of both steps, 200 and 300. The handler has to redraw the row after each
    // purchase, as the test never updates it.
    game->SetCurrency(500, SoftCurrencyType::Coins);
    rows->UpdateContainer();
    const auto row = Row("LionRoar");
    row->OnBuyButtonAction();
    EXPECT_EQ(row->currentProgress->GetText(), "1 / 2");
    EXPECT_EQ(row->price->priceText->GetText(), "300");
    row->OnBuyButtonAction();
    EXPECT_EQ(game->GetCurrency(SoftCurrencyType::Coins), 0);
    EXPECT_EQ(Panels(*row), "ready");
}

} // namespace
