/*
 * Drives the shop tab through its own widgets and checks cards, pages, dots and the player's
 * currencies after each step. The fixture loads the tab from its template, and nothing is chosen
 * until UpdateContainer runs, so the tests call that before they look up a card. A purchase goes
 * from a click on a price button to the confirmation window, whose OnChoise event the tests raise
 * themselves in place of the player. The currency is spent once Accepted arrives, while a card
 * gets its new face at the next UpdateContainer.
 */
#include "content/localization/Language.h"
#include "cutscenes/ConditionNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "shop/bank/UIBankShopPopup.h"
#include "support/TownTest.h"
#include "town/buildings/UICustomizeBuildingShopWindow.h"
#include "town/shop/ShopController.h"
#include "town/shop/screens/UIScrollRectShop.h"
#include "town/shop/screens/UIShopItemContainer.h"
#include "town/shop/screens/UIShopStatus.h"
#include "town/shop/screens/UIShopTypeContainer.h"
#include "ui/layout/UIScrollRectPageDot.h"
#include "ui/widgets/UIPrice.h"

using Status = Shop::Status;

namespace {

/// The shop's tab of the journal, with the game's shop settings.
class ShopScreensTest : public TownTest {
protected:
    ShopScreensTest()
    {
        confirmation = Blank<UICustomizeBuildingShopWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING_SHOP);
        Blank<UIBankShopPopup>(UIBankShopPopup::NameId);
        tab = Instantiate(engine::LoadTemplate<UIShopTypeContainer>("town/shop/ShopTab"),
                          UIMainController::Instance()->windowsRoot);
        RunFrames(1);
        strip = tab->shopItemsPanel;
        cards = tab->itemContainer;
    }

    static Ref<ShopController> Shop() { return ShopController::Instance(); }
    // Searches the shop's items by key and throws when none matches, so a mistyped key ends the
    // test with its name instead of handing back an empty item.
    static Asset<ShopItem> Item(const std::string& key)
    {
        for (const auto& item : Shop()->shopItems)
            if (item->key == key)
                return item;
        throw std::runtime_error("no shop item " + key);
    }
    /// Looks that no settings have, for longer strips.
    static std::vector<Asset<ShopItem>> Looks(int count)
    {
        std::vector<Asset<ShopItem>> looks;
        for (int i = 0; i < count; ++i) {
            const auto look = std::make_shared<BuildingShopItem>();
            look->key = "Look" + std::to_string(i);
            look->status = Status::unlocked;
            // Prices rise by 100 with the index, so Look0 costs 100 and Look6 costs 700. The keys
            // must differ, because the cards are looked up by them.
            look->prices = {{SoftCurrencyType::Coins, 100 * (i + 1)}};
            looks.push_back(look);
        }
        return looks;
    }
    // The lookup throws for a key that has no card yet, so the container has to be filled first.
    Ref<UIShopItem> Card(const std::string& key) const { return cards->GetAllItems().at(key); }
    static bool Shown(const Component& part) { return part.Owner()->IsActiveSelf(); }
    /// Which faces of the card show: locked, for sale, bought.
    static std::string Faces(const UIShopItem& card)
    {
        // One digit for each face in the order of the list: "100" is locked, "010" for sale, "001"
        // bought. A card with two faces on at once would give two ones and fail the comparison.
        std::string faces;
        for (const auto& face : {card.lockedStatus, card.unlockedStatus, card.boughtStatus})
            faces += Shown(*face) ? '1' : '0';
        return faces;
    }
    static const UIShopStatus& Face(const UIShopItem& card)
    {
        return *(Shown(*card.lockedStatus)   ? card.lockedStatus
                 : Shown(*card.boughtStatus) ? card.boughtStatus
                                             : card.unlockedStatus);
    }
    // Counts active cards instead of taking the map's size, because the container keeps hidden
    // cards from earlier fillings.
    int ShownCards() const
    {
        int shown = 0;
        for (const auto& [key, card] : cards->GetAllItems())
            shown += Shown(*card);
        return shown;
    }

    Ref<UICustomizeBuildingShopWindow> confirmation;
    Ref<UIShopTypeContainer> tab;
    Ref<UIScrollRectShop> strip;
    Ref<UIShopItemContainer> cards;
};

TEST_F(ShopScreensTest, TheFirstRefreshChoosesTheFirstTabAndShowsItsCheckedItems)
{
    // -1 stands for no tab chosen yet; the first refresh replaces it with the pack type's number.
    EXPECT_EQ(tab->lastChosen, -1);
    tab->UpdateContainer();
    ASSERT_EQ(tab->Count(), 1);
    const Ref<UIShopTypeObject> buildings = tab->GetAllItems().at("Buildings");
    EXPECT_EQ(buildings->text->GetText(), "Buildings");
    // The caption is emptied first, so finding it again proves that the language switch wrote it.
    buildings->text->SetText("");
    Language::OnLanguageSwitch();
    EXPECT_EQ(buildings->text->GetText(), "Buildings");
    EXPECT_EQ(tab->lastChosen, static_cast<int>(ShopPackType::Buildings));
    EXPECT_EQ(tab->last, buildings);
    EXPECT_EQ(tab->descriptionText->GetText(), "New looks for the town's buildings. Tap one to read about it.");
    // The unlock check ran: the royal town hall, locked without conditions, is for sale.
    EXPECT_EQ(Faces(*Card("TownHall_Royal")), "010");
    EXPECT_EQ(ShownCards(), 5);
    // Five cards at three to a page need two pages, the second holding two cards.
    EXPECT_EQ(strip->PageCount(), 2);
    EXPECT_EQ(strip->DotCount(), 2);

    // A tap on a card tells of its item.
    Card("Cottage_Ivy")->OnChoise();
    EXPECT_EQ(tab->descriptionText->GetText(), "Ivy cottage: green leaves climb over the walls and round the door.");
}

TEST_F(ShopScreensTest, PagesHoldThreeCardsAndTheLastOfEachIsMirrored)
{
    tab->UpdateContainer();
    struct Case {
        int items, pages, dots;
    };
    // A strip with a single page gets no dots, and an empty one has no page either. Seven items
    // come first, so the later, shorter strips also show that surplus cards are hidden.
    for (const auto [items, pages, dots] :
         {Case{7, 3, 3}, Case{3, 1, 0}, Case{1, 1, 0}, Case{4, 2, 2}, Case{0, 0, 0}}) {
        strip->CreateContainers(Looks(items));
        RunFrames(1);
        EXPECT_EQ(strip->PageCount(), pages) << items;
        EXPECT_EQ(strip->DotCount(), dots) << items;
        EXPECT_EQ(ShownCards(), items) << items;
    }
    const auto looks = Looks(7);
    strip->CreateContainers(looks);
    // The place on the page is the index modulo three: card 5 is at place 2, and card 6 starts the
    // third page at place 0.
    const int places[] = {0, 1, 2, 0, 1, 2, 0};
    for (int i = 0; i < 7; ++i) {
        const Ref<UIShopItem> card = Card(looks[i]->key);
        EXPECT_EQ(card->num, places[i]) << i;
        const Ref<engine::Image> back = Face(*card).back;
        // Both outer cards use the same side sprite, and a horizontal scale of -1 turns it round
        // for the right edge. The middle card has a sprite of its own and is not mirrored.
        EXPECT_EQ(back->Owner()->LocalScale().x, places[i] == 2 ? -1 : 1) << i;
        EXPECT_EQ(back->GetSprite(), places[i] == 1 ? card->middleLocked : card->sideLocked) << i;
    }
    // The cards of the settings' looks stay, hidden, for a later filling.
    EXPECT_FALSE(Shown(*Card("Fountain_Golden")));

    // A dot goes to its page.
    RunSeconds(0.2);
    const auto dots = strip->dotHolder->GetComponentsInChildren<UIScrollRectPageDot>();
    ASSERT_EQ(dots.size(), 3u);
    // Dots count from zero, so the third dot leads to page 2, the last of the three that seven
    // cards fill.
    dots.at(2)->button->Click();
    EXPECT_EQ(strip->current, 2);
}

TEST_F(ShopScreensTest, ARefreshAfterAPurchaseKeepsTheTabAndShowsTheBoughtButton)
{
    game->SetCurrency(1000, SoftCurrencyType::Coins);
    tab->UpdateContainer();
    const Ref<UIShopItem> fountain = Card("Fountain_Golden");
    fountain->prices.at(0)->button->Click();
    // The click alone does not complete the purchase; the answer does. Of 1000 coins 100 remain,
    // so the look cost 900.
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(game->GetCurrency(SoftCurrencyType::Coins), 100);

    const Ref<UIShopTypeObject> chosen = tab->last;
    tab->UpdateContainer();
    EXPECT_EQ(tab->last, chosen);
    EXPECT_EQ(Faces(*fountain), "001");
    EXPECT_EQ(fountain->boughtButtonText->GetText(), "Yours");
    // The middle sprite is expected because this card has place 1 on its page. Once bought, it
    // uses the unlocked variant instead of the locked one.
    EXPECT_EQ(fountain->boughtStatus->back->GetSprite(), fountain->middleUnlocked);
    // The bought button does nothing for building looks, and pays nothing again.
    fountain->boughtButton->Click();
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(game->GetCurrency(SoftCurrencyType::Coins), 100);
}

TEST_F(ShopScreensTest, EachPriceHasItsButtonAndATapBuysWithThatPrice)
{
    // Without coins only the star price can be paid, so 25 stars less 20 leaves 5 and shows which
    // price the button used.
    game->SetCurrency(0, SoftCurrencyType::Coins);
    game->SetCurrency(25, SoftCurrencyType::Stars);
    tab->UpdateContainer();
    const Ref<UIShopItem> bakery = Card("Bakery_Lemon");
    ASSERT_EQ(bakery->prices.size(), 2u);
    EXPECT_TRUE(Shown(*bakery->prices[0]));
    EXPECT_TRUE(Shown(*bakery->prices[1]));
    EXPECT_EQ(bakery->prices[1]->priceText->GetText(), "20");
    const Ref<UIShopItem> cottage = Card("Cottage_Ivy");
    EXPECT_TRUE(Shown(*cottage->prices[0]));
    // A card keeps its second price button even when the item has one price; the spare button is
    // only hidden.
    EXPECT_FALSE(Shown(*cottage->prices[1]));

    // Filled again, the button buys with the stars.
    tab->UpdateContainer();
    bakery->prices[1]->button->Click();
    confirmation->OnChoise.Raise(PopupCallbackType::Accepted);
    EXPECT_EQ(game->GetCurrency(SoftCurrencyType::Stars), 5);
    EXPECT_EQ(Item("Bakery_Lemon")->status, Status::bought);
}

TEST_F(ShopScreensTest, AFaceKeepsItsFirstPictureAndALockedCardHasNoButtons)
{
    // The condition has to be in place before the first refresh, since that is when the unlock
    // check runs. An item without conditions would open there, as the royal town hall does.
    Item("Windmill_Painted")->conditions = {std::make_shared<ConditionNode>()};
    tab->UpdateContainer();
    tab->UpdateContainer();
    const Ref<UIShopItem> windmill = Card("Windmill_Painted");
    EXPECT_EQ(Faces(*windmill), "100");
    // After two refreshes there is still one child, so a refresh does not add a second picture to
    // the face.
    EXPECT_EQ(windmill->lockedStatus->position->ChildCount(), 1);
    EXPECT_TRUE(windmill->lockedStatus->icon);

    // Opened by the story, the card changes face at the next refresh.
    Shop()->UnlockShopItem("Windmill_Painted");
    tab->UpdateContainer();
    EXPECT_EQ(Faces(*windmill), "010");
    EXPECT_EQ(windmill->unlockedStatus->position->ChildCount(), 1);
}

TEST_F(ShopScreensTest, TheDotsShowWhileTheTabsAreOn)
{
    tab->UpdateContainer();
    // Only the component is switched off here, so the dots have to follow its enabled state.
    tab->SetEnabled(false);
    EXPECT_FALSE(tab->dots->IsActiveSelf());
    tab->SetEnabled(true);
    EXPECT_TRUE(tab->dots->IsActiveSelf());
}

} // namespace
