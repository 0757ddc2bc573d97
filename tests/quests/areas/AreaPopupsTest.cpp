/*
 * Checks the popup that shows the map's episodes in a column and the popup that credits an area's
 * reward. The column tests add a fifth episode to the shared settings before they first fetch the
 * window, then set the player's highest level and read the rows back through small yes or no
 * helpers. The reward tests fill their popup with SetData before opening it and look at the purse,
 * the callback and the two button panels. Windows need time to open and close, so RunSeconds
 * stands between an action and most checks of visibility.
 */
#include "content/AssetBundlesLoader.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/settings/GameSettings.h"
#include "match3/screens/entry/Episoder.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "quests/areas/UIAreaPopup.h"
#include "quests/areas/UIAreaRewardPopup.h"
#include "support/TownTest.h"
#include "town/map/AreaSettings.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AreaPopupsTest : public TownTest {
protected:
    /// The shipped episodes and one more, so that the column has five rows; it takes them when first made.
    Ref<UIAreaPopup> FiveEpisodes()
    {
        // The settings have to grow before the window is fetched for the first time, because its
        // rows are made from them then. Copying the last entry carries over the fields not set
        // here, and level 61 keeps the distance of 15 levels between episode starts.
        const auto settings = AssetBundlesLoader::GetAreaDataAsset("", "AreaSettings");
        AreaSettings::AreaData fifth = settings->AreaDatas.back();
        fifth.id = 4;
        fifth.level = 61;
        fifth.name = "Sunny Coast";
        fifth.AreaReward = nullptr;
        settings->AreaDatas.push_back(fifth);
        return UIMainController::Instance()->GetWindow<UIAreaPopup>(UIAreaPopup::NameId);
    }
    static Episoder& Row(const UIAreaPopup& popup, int episode)
    {
        // Rows are stored last episode first: of five rows, episode 0 is at index 4 and episode 4
        // at index 0.
        return *popup.Rows().at(popup.Rows().size() - 1 - episode);
    }
    static bool Veiled(const Episoder& row) { return row.mask->Owner()->IsActiveSelf(); }
    // The slider and the level text are shown and hidden through the object around them, so the
    // parent's switch is read.
    static bool ShowsSlider(const Episoder& row) { return row.slider->Parent()->IsActiveSelf(); }
    static bool ShowsText(const Episoder& row) { return row.level->Owner()->Parent()->IsActiveSelf(); }
    // A title without a material counts as not grey, and the test for it has to come before the
    // material is used.
    static bool Grey(const Episoder& row) { return row.title->material && row.title->material->grey; }
    Ref<UIOpenGiftBoxPopup> GiftBox() const
    {
        return UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    }
};

TEST_F(AreaPopupsTest, TheColumnShowsTheFirstEpisodeOnTopAndFillsEachRowFromItsEpisode)
{
    const Ref<UIAreaPopup> popup = FiveEpisodes();
    // The rows exist before SetData, which fills them; the checks below need all five.
    ASSERT_EQ(popup->Rows().size(), 5u);
    popup->SetData();
    EXPECT_EQ(popup->Rows().front()->title->GetText(), "Sunny Coast");
    EXPECT_EQ(Row(*popup, 0).title->GetText(), "Clock Square");
    // The shown number counts from one, the episode index from zero.
    EXPECT_EQ(Row(*popup, 1).name->GetText(), "Episode 2");
    // A larger y is higher up, so episode 0 is on top although it is last in Rows().
    EXPECT_GT(Row(*popup, 0).Owner()->WorldPosition().y, Row(*popup, 1).Owner()->WorldPosition().y);
}

TEST_F(AreaPopupsTest, EpisodesBeforeTheIndexAreReachedAndTheSliderCountsLevelsSinceTheLastOfThem)
{
    const Ref<UIAreaPopup> popup = FiveEpisodes();
    struct Case {
        // The index is the number of episodes reached, and sliderOn the episode whose row should
        // hold the slider.
        int index, maxLevel, sliderOn;
        const char* text;
    };
    // Episodes start at levels 1, 16, 31, 46 and 61; the last one is never shown reached.
    for (const Case& c : {Case{2, 20, 1, "4/15"}, {3, 38, 2, "7/15"}, {5, 70, 3, "15/15"}}) {
        // At index 2 the last reached episode starts at 16, so level 20 gives 20 - 16 = 4 of 15;
        // at index 3 it is 38 - 31 = 7. Index 5 is held at four reached episodes, so the slider
        // stays on the one starting at 46, and 70 - 46 = 24 is shown as the full 15.
        Progress().MaxMatch3Level = c.maxLevel;
        popup->SetData();
        popup->AreasSetting(c.index);
        const int reached = std::min(c.index, 4);
        for (int episode = 0; episode < 5; ++episode) {
            EXPECT_EQ(Veiled(Row(*popup, episode)), episode >= reached) << c.index << " " << episode;
            EXPECT_EQ(Grey(Row(*popup, episode)), episode >= reached) << c.index << " " << episode;
        }
        const Episoder& current = Row(*popup, c.sliderOn);
        EXPECT_TRUE(ShowsSlider(current)) << c.index;
        EXPECT_FALSE(ShowsText(current)) << c.index;
        EXPECT_EQ(current.slidertext->GetText(), c.text);
        EXPECT_EQ(current.slider->GetComponent<Slider>()->MaxValue(), 15);
        // The row that held the slider at the index before gives it back.
        if (c.sliderOn >= 1) {
            // All cases run on the same popup, so a slider left over from the case before would
            // show up here.
            EXPECT_FALSE(ShowsSlider(Row(*popup, c.sliderOn - 1))) << c.index;
            EXPECT_TRUE(ShowsText(Row(*popup, c.sliderOn - 1))) << c.index;
        }
    }
}

TEST_F(AreaPopupsTest, ClosingRunsItsCallbackOnceAndGivesTheHudBack)
{
    const Ref<UIAreaPopup> popup = FiveEpisodes();
    int calls = 0;
    popup->SetCallback([&] { ++calls; });
    screen->OnClickAreaEpisode();
    RunSeconds(1);
    EXPECT_TRUE(popup->IsWindowCompletelyOpen());
    EXPECT_TRUE(game->IsGameHudHided);
    popup->TryCloseWindowByEscapeButton();
    RunSeconds(1);
    // The window has already closed by the escape key; this second close must not run the callback
    // again.
    popup->CloseWindow();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_FALSE(game->IsGameHudHided);
}

TEST_F(AreaPopupsTest, ANewEpisodeGivesItsBoxAndALevelWithoutOneGivesNothing)
{
    const Ref<UIAreaPopup> popup = FiveEpisodes();
    // Level 7 lies inside the first episode, which runs from 1 to 15, so no episode has just begun
    // and the play area shows instead of a box.
    Progress().MaxMatch3Level = 7;
    popup->OnOpenAreaGiftBox();
    RunSeconds(0.5);
    EXPECT_FALSE(GiftBox()->IsWindowVisible());
    EXPECT_TRUE(IsShown("PlayArea"));

    // Level 16 is the first of the second episode.
    Progress().MaxMatch3Level = 16;
    popup->OnOpenAreaGiftBox();
    RunSeconds(0.5);
    EXPECT_TRUE(GiftBox()->IsWindowVisible());
    EXPECT_FALSE(GameController::ShowNextStep);
}

TEST_F(AreaPopupsTest, TheAreaRewardIsCreditedOnceAndTheOpenerHearsOnce)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIAreaRewardPopup>(UIAreaRewardPopup::NameId);
    const int coins = game->GetCoins();
    popup->SetData("farm", 250, SoftCurrencyType::Coins);
    int answers = 0;
    popup->OpenPopup([&](const PopupCallbackParameters&) { ++answers; }, false);
    RunSeconds(1);
    // The two closes follow each other with no time between, so the second arrives while the first
    // is still at work. The reward must be credited once all the same, and its value is back at 0
    // afterwards.
    popup->TryCloseWindowByEscapeButton();
    popup->CloseWindow();
    RunSeconds(1);
    EXPECT_EQ(game->GetCoins(), coins + 250);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(popup->RewardValue(), 0);
}

TEST_F(AreaPopupsTest, WithoutMapSharingAShareAlwaysBringsTheOrdinaryButtonsBack)
{
    const auto popup = UIMainController::Instance()->GetWindow<UIAreaRewardPopup>(UIAreaRewardPopup::NameId);
    popup->SetData("farm", 0, SoftCurrencyType::Coins);
    popup->OpenPopup();
    RunSeconds(1);
    const Ref<SceneObject> buttons = popup->Owner()->Find("Panel/Buttons");
    const Ref<SceneObject> sharing = popup->Owner()->Find("Panel/Sharing");
    auto& sharingSettings = game->GameSettings()->sharingSettings;
    for (const bool on : {false, true}) {
        sharingSettings.enableMapShare = on;
        std::vector<bool> shown;
        for (int share = 0; share < 3; ++share) {
            // Each round asks for the sharing panel. With sharing off the ordinary buttons stay
            // every time; with it on the two panels take turns, sharing first. The round with
            // sharing off comes first and leaves the ordinary buttons showing.
            popup->SwitchButtonsPanel(true);
            // Exactly one of the two panels is showing after each switch.
            EXPECT_NE(buttons->IsActiveSelf(), sharing->IsActiveSelf());
            shown.push_back(sharing->IsActiveSelf());
        }
        const std::vector<bool> expected = on ? std::vector{true, false, true} : std::vector{false, false, false};
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
