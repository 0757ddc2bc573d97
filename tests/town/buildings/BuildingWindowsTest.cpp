/*
 * These tests drive the windows that sell things for a building: the choice of its look, the
 * shop's question before it, and the popup that ends a build timer for coins. Two fixtures prepare
 * the town hall, one customizable and one on a timer, and collect what each window reports to its
 * caller. The tests then compare the result with the coins, the look shown in the scene and the
 * building's own record. Shown look and recorded look are checked apart, because a preview changes
 * only the first. Opening and closing take time, so steps are followed by half a second or so.
 */
#include "core/DateTimeUtils.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gametool/script/Script.h"
#include "quests/Quest.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingElement.h"
#include "town/buildings/UICustomizeBuildingHint.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "town/buildings/UISpeedUpPopup.h"
#include "ui/windows/UIConstants.h"

using namespace engine;
using Transition = BuildingTransitionType;
using testing::ElementsAre;

namespace {

/// The town hall, customizable in its classic look, and the window that chooses its look.
class BuildingWindowsTest : public TownTest {
protected:
    // The base class is built first, so the game already exists when the hall is looked up here.
    BuildingWindowsTest() : hall(game->Locations()->GetBuildingByName("TownHall"))
    {
        hall->MakeCustomizeable();
        hall->ChangeCustomizeSkin("TownHall_Classic", Transition::None);
        // The classic look is marked as the player's own. Choosing it again is therefore free,
        // which leaves the rose look at 600 as the only one to pay for.
        hall->SkinOptions.at("TownHall_Classic").Purchased = true;
        window =
            UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
        // Lets the changes of look settle, so that the first checks of a test do not meet one that
        // is still going.
        RunSeconds(0.5);
    }

    // Opens the window as the game does, through the screen, and adds the type of each answer to
    // results. The list is not cleared between openings, so a test that opens twice expects two
    // entries.
    void Open(bool free)
    {
        screen->OpenCustomizeBuildingWindow(
            hall, [this](const PopupCallbackParameters& result) { results.push_back(result.CallbackType); }, free);
        RunSeconds(0.5);
    }
    // Tells what the scene shows, which during a preview differs from hall->CurrentSkin().
    bool Shows(const std::string& look) const { return hall->Object()->Owner()->Find("Body/" + look)->IsActiveSelf(); }
    // Names the offered looks in their order, and marks with " locked" those whose button cannot
    // be pressed, so that one comparison covers order, selection and locking.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (const auto& element : window->Elements())
            names.push_back(element->SkinOption()->Name + (element->button->interactable ? "" : " locked"));
        return names;
    }
    Ref<SceneObject> Hint() const { return window->hintElement->Owner(); }

    std::shared_ptr<Building> hall;
    Ref<UICustomizeBuildingWindow> window;
    // One entry for each answer since the test began, in order.
    std::vector<PopupCallbackType> results;
};

TEST_F(BuildingWindowsTest, APaidChoicePreviewsALookAndBuysItOnAccepting)
{
    // Costs are checked as differences from this amount, so the test does not depend on how many
    // coins a new game gives.
    const int coins = game->GetCoins();
    Open(false);
    EXPECT_THAT(Listed(), ElementsAre("TownHall_Classic", "TownHall_Rose"));
    EXPECT_TRUE(window->declineButton->IsActiveSelf());
    EXPECT_FALSE(Hint()->IsActiveSelf());

    window->SelectBuildingSkin(1);
    RunSeconds(0.5);
    // A preview shows the look on the building, while CurrentSkin stays classic until the choice
    // is accepted. A decline relies on that record to know what to put back.
    EXPECT_TRUE(Shows("TownHall_Rose"));
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Classic");
    EXPECT_TRUE(Hint()->IsActiveSelf());
    EXPECT_EQ(window->hintElement->titleTextElement->GetText(), "Rose");
    EXPECT_EQ(window->hintElement->priceTextElement->GetText(), "600");
    EXPECT_FALSE(window->hintElement->goAlreadyPurchased->IsActiveSelf());

    gametool::Play("tap CustomizeBuilding/Bar/Accept\nwait 0.5");
    EXPECT_EQ(game->GetCoins(), coins - 600);
    EXPECT_TRUE(hall->SkinOptions.at("TownHall_Rose").Purchased);
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Rose");
    EXPECT_THAT(results, ElementsAre(PopupCallbackType::Accepted));
    EXPECT_FALSE(window->IsWindowVisible());

    // A look that is the player's costs nothing again, and the note says so.
    Open(false);
    // Index 0 is the classic look, which the fixture marked as purchased, so the note shows that
    // in place of a price.
    window->SelectBuildingSkin(0);
    EXPECT_TRUE(window->hintElement->goAlreadyPurchased->IsActiveSelf());
    EXPECT_FALSE(window->hintElement->goPrice->IsActiveSelf());
    window->OnAcceptButtonClick();
    RunSeconds(0.5);
    // Still 600 below the start: the rose look was paid for once, and going back to the classic
    // one took nothing.
    EXPECT_EQ(game->GetCoins(), coins - 600);
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Classic");
}

TEST_F(BuildingWindowsTest, TooFewCoinsOrADeclinePutTheBuildingsOwnLookBack)
{
    // Spends all but 100 coins, which is below the price of 600.
    game->TrySpendCoins(game->GetCoins() - 100);
    Open(false);
    window->SelectBuildingSkin(1);
    window->OnAcceptButtonClick();
    RunSeconds(0.5);
    // The refused purchase takes nothing, not even the coins that are there, and the preview is
    // undone.
    EXPECT_EQ(game->GetCoins(), 100);
    EXPECT_FALSE(hall->SkinOptions.at("TownHall_Rose").Purchased);
    EXPECT_TRUE(Shows("TownHall_Classic"));
    EXPECT_FALSE(Shows("TownHall_Rose"));
    // The answer is Accepted although nothing was bought. The callback says that the window is
    // done, so a caller that needs to know the look has to read it from the building.
    EXPECT_THAT(results, ElementsAre(PopupCallbackType::Accepted));

    Open(false);
    window->SelectBuildingSkin(1);
    window->OnDeclineButtonClick();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("TownHall_Classic"));
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Classic");
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(BuildingWindowsTest, TheBackKeyDeclinesSoThatAPreviewDoesNotStayUnpaid)
{
    const int coins = game->GetCoins();
    Open(false);
    window->SelectBuildingSkin(1);
    gametool::Play("key escape\nwait 0.5");
    EXPECT_FALSE(window->IsWindowVisible());
    // The back key also reports Accepted, so this list cannot tell a decline from a purchase. The
    // look and the coins below do.
    EXPECT_THAT(results, ElementsAre(PopupCallbackType::Accepted));
    EXPECT_TRUE(Shows("TownHall_Classic"));
    EXPECT_FALSE(Shows("TownHall_Rose"));
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Classic");
    EXPECT_EQ(game->GetCoins(), coins);

    // In a free choice it declines too, which gives the first look.
    hall->ChangeCustomizeSkin("TownHall_Rose", Transition::None);
    Open(true);
    gametool::Play("key escape\nwait 0.5");
    // The hall had the rose look before this opening. A declined free choice does not keep it but
    // sets the first one.
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Classic");
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(BuildingWindowsTest, AFreeChoiceHasNoDeclineNorPriceAndCostsNothing)
{
    const int coins = game->GetCoins();
    Open(true);
    EXPECT_FALSE(window->declineButton->IsActiveSelf());
    window->SelectBuildingSkin(1);
    // In a free choice the note with the price stays hidden even after a look is selected.
    EXPECT_FALSE(Hint()->IsActiveSelf());
    window->OnAcceptButtonClick();
    RunSeconds(0.5);
    EXPECT_EQ(game->GetCoins(), coins);
    // A look taken for free counts as purchased from then on, just as a paid one does.
    EXPECT_TRUE(hall->SkinOptions.at("TownHall_Rose").Purchased);
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Rose");

    // Declining a free choice still gives the first look.
    Open(true);
    window->OnDeclineButtonClick();
    RunSeconds(0.5);
    // The rose look was current before this opening, so the classic one comes from the decline and
    // is not simply what was there.
    EXPECT_EQ(hall->CurrentSkin(), "TownHall_Classic");
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(BuildingWindowsTest, LockedLooksShowOnlyWhenAskedForAndCannotBeTapped)
{
    // The window builds its list when it opens, so the flag has to be set before that.
    window->includeLockedSkins = true;
    Open(false);
    EXPECT_THAT(Listed(), ElementsAre("TownHall_Classic", "TownHall_Rose", "TownHall_Royal locked"));
    window->SelectBuildingSkin(2);
    // Selecting by index goes past the button, and a locked look is still not previewed.
    EXPECT_FALSE(Shows("TownHall_Royal"));
    window->OnDeclineButtonClick();
    RunSeconds(0.5);
    // The buttons go back to their pool and come out again for the next opening.
    window->includeLockedSkins = false;
    Open(false);
    EXPECT_THAT(Listed(), ElementsAre("TownHall_Classic", "TownHall_Rose"));
}

TEST_F(BuildingWindowsTest, TheShopsQuestionTellsItsAnswerToBoth)
{
    const auto question = UIMainController::Instance()->GetWindow<UICustomizeBuildingShopWindow>(
        UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
    // Two listeners are compared. The callback is handed over with each opening, while OnChoise is
    // subscribed to once and hears both.
    std::vector<PopupCallbackType> heard;
    question->OnChoise.Add([&](PopupCallbackType choice) { heard.push_back(choice); });
    screen->OpenCustomizeShopBuildingWindow(
        hall, [this](const PopupCallbackParameters& result) { results.push_back(result.CallbackType); }, false);
    RunSeconds(0.5);
    gametool::Play("tap CustomizeBuildingShop/Bar/Accept\nwait 0.5");
    screen->OpenCustomizeShopBuildingWindow(
        hall, [this](const PopupCallbackParameters& result) { results.push_back(result.CallbackType); }, false);
    RunSeconds(0.5);
    gametool::Play("key escape\nwait 0.5");
    // Here the back key reports Denied, whereas the window of looks reports Accepted for it.
    EXPECT_THAT(results, ElementsAre(PopupCallbackType::Accepted, PopupCallbackType::Denied));
    EXPECT_THAT(heard, ElementsAre(PopupCallbackType::Accepted, PopupCallbackType::Denied));
    EXPECT_FALSE(question->IsWindowVisible());
}

/// A timer of the town hall's quest and the popup that offers to finish it.
class SpeedUpPopupTest : public TownTest {
protected:
    // The timer has a total of eight hours with two left. The end time is set before the build
    // starts, and the scaffold is chosen first so that the hall has a look to build in.
    SpeedUpPopupTest()
        : hall(game->Locations()->GetBuildingByName("TownHall")), quest(std::make_shared<Quest>()),
          popup(UIMainController::Instance()->GetWindow<UISpeedUpPopup>(UIConstants::POPUP_SPEED_UP))
    {
        quest->Id = "Q1";
        quest->TimedBuilding = "TownHall";
        quest->DurationTotal = quest->Duration = 8 * 3600;
        quest->TimerActive = true;
        Left(2 * 3600);
        hall->ChangeProgressSkin("TownHall_Scaffold");
        hall->StartTimedBuild(quest);
        RunSeconds(0.3);
    }

    // Moves the end of the timer relative to now. An open popup picks the change up with the next
    // frame, so a test can jump hours without waiting.
    void Left(long long seconds) { quest->EndTime = DateTimeUtils::GetCurrentTime() + seconds; }
    std::string Price() const { return popup->skipPriceTextElement->GetText(); }

    std::shared_ptr<Building> hall;
    std::shared_ptr<Quest> quest;
    Ref<UISpeedUpPopup> popup;
    std::vector<PopupCallbackType> results;
};

TEST_F(SpeedUpPopupTest, ItShowsTheCommonTextsTheTimeLeftAndAPriceThatFallsWithIt)
{
    popup->OpenPopup([this](const PopupCallbackParameters& result) { results.push_back(result.CallbackType); }, quest);
    RunFrames(2);
    EXPECT_EQ(popup->titleTextElement->GetText(), "Building Work");
    EXPECT_EQ(popup->buttonTextElement->GetText(), "Finish");
    EXPECT_EQ(popup->timerTextElement->GetText(), "02:00:00");
    // The price goes with the time left and not with the total: 100 for two hours, 40 for thirty
    // minutes and 0 for the last thirty seconds, although the timer still runs then.
    EXPECT_EQ(Price(), "100");
    Left(30 * 60);
    RunFrames(1);
    EXPECT_EQ(Price(), "40");
    Left(30);
    RunFrames(1);
    EXPECT_EQ(Price(), "0");
    EXPECT_EQ(popup->timerTextElement->GetText(), "00:00:30");
}

TEST_F(SpeedUpPopupTest, EachOpeningShowsAFreshPictureOfTheQuestsCharacterOrNone)
{
    const auto pictures = [this] { return popup->characterImageRoot->Children().size(); };
    // The root may have children of its own, so only the difference counts.
    const size_t before = pictures();
    quest->SpeedupCharacter = "Mayor";
    popup->OpenPopup({}, quest);
    RunFrames(1);
    ASSERT_EQ(pictures(), before + 1);
    // The picture just added is the last child. The reference turns false when it is destroyed,
    // which shows below that reopening makes a new one and does not use the old one again.
    const Ref<SceneObject> first = popup->characterImageRoot->Children().back();
    popup->CloseWindow();
    RunSeconds(0.5);
    popup->OpenPopup({}, quest);
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(pictures(), before + 1);

    // A character without a picture is no error: the previous picture goes and none takes its
    // place. The popup is still open here, so this also covers opening it twice in a row.
    quest->SpeedupCharacter = "Nobody";
    popup->OpenPopup({}, quest);
    RunFrames(1);
    EXPECT_EQ(pictures(), before);
}

TEST_F(SpeedUpPopupTest, PayingEndsTheTimerAndTheBuildingWaitsForTheTap)
{
    const int coins = game->GetCoins();
    popup->OpenPopup([this](const PopupCallbackParameters& result) { results.push_back(result.CallbackType); }, quest);
    RunSeconds(0.5);
    popup->OnAcceptButtonClick();
    RunSeconds(0.5);
    // Two hours left cost 100, as the test of the texts shows.
    EXPECT_EQ(game->GetCoins(), coins - 100);
    EXPECT_EQ(quest->Duration, 0);
    EXPECT_FALSE(quest->TimerActive);
    // Paying does the work of the timer running out and no more. The player still has to tap the
    // building to complete it.
    EXPECT_EQ(hall->CurrentState(), Building::State::WaitingForButton);
    EXPECT_THAT(results, ElementsAre(PopupCallbackType::Accepted));
    EXPECT_FALSE(popup->IsWindowVisible());
}

TEST_F(SpeedUpPopupTest, WithTooFewCoinsItStaysOpenAndTheTimerRunsOn)
{
    // Leaves 99 coins, one fewer than the price of 100, which tests the limit itself.
    game->TrySpendCoins(game->GetCoins() - 99);
    popup->OpenPopup([this](const PopupCallbackParameters& result) { results.push_back(result.CallbackType); }, quest);
    RunSeconds(0.5);
    popup->OnAcceptButtonClick();
    RunSeconds(0.5);
    EXPECT_EQ(game->GetCoins(), 99);
    EXPECT_TRUE(quest->TimerActive);
    EXPECT_EQ(hall->CurrentState(), Building::State::Building);
    // No answer is given, because the popup stays open and the player may still decide.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(popup->IsWindowVisible());
}

} // namespace
