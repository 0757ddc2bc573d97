// The offers' popups over the town and in the bank, and the sale icons of the town screen, made from the UI bundle.

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/data/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/OfferSamples.h"
#include "player/StorageController.h"
#include "player/rewards/Rewards.h"
#include "shop/bank/ProductViews.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/SpecialOffersController.h"
#include "shop/offers/popups/UICombinedSpecialOfferPopup.h"
#include "shop/offers/popups/UIGiftOfferPopup.h"
#include "shop/offers/popups/UISpecialOfferElement.h"
#include "shop/offers/popups/UISpecialOfferPopup.h"
#include "shop/offers/popups/UISpecialOfferReward.h"
#include "shop/offers/sales/UISaleNotificationContainer.h"
#include "shop/offers/sales/UISalePopup.h"
#include "social/inbox/UINotificationsPanel.h"
#include "support/WindowTest.h"
#include "ui/layout/UIAdvancedLayoutGroup.h"
#include "ui/layout/UIElementPlacement.h"

using namespace engine;

namespace {

// Each test works on a staged set of offers instead of the server's list. Offer finds one by id,
// Look finds its appearance, and Show takes it the whole way to an open popup. A test that needs
// other offers assigns a new controller to the offers member, and the helpers then read from that
// one.
class OfferPopupsTest : public WindowTest {
protected:
    OfferPopupsTest() : offers(gametool::StageOffers()) {}

    static IAPHistory& History() { return StorageController::Instance()->IAPHistory(); }
    std::shared_ptr<SpecialOffer> Offer(const std::string& id) const { return offers->GetByKey(id); }
    // The offer is dereferenced here, so the id must be in the staged list.
    Asset<SpecialOfferSO> Look(const std::string& id) const { return offers->GetSpecialOfferSO(*Offer(id)); }

    // The window is looked up by the name the controller noted while showing the offer, so callers
    // need only the offer's id. T picks the popup class whose members the test wants to read.
    template <class T = UIBaseSpecialOfferPopup>
    Ref<T> Show(const std::string& id)
    {
        EXPECT_TRUE(offers->ShowSpecialOffer(Offer(id))) << id;
        RunSeconds(1);
        return manager->GetWindow(offers->currentOfferPopupNameId).As<T>();
    }

    // A text element that does not exist reads as "none", which keeps it apart from one that
    // exists and is empty.
    static std::string TextOf(const Ref<Text>& text) { return text ? text->GetText() : "none"; }
    static Ref<UISaleNotificationContainer> Icons()
    {
        return GameController::Instance()->GameUI->notificationsPanel->saleNotificationContainer;
    }

    // Tests replace this to stage another list, so Offer and Look must be asked again afterwards
    // for the new offers.
    std::shared_ptr<SpecialOffersController> offers;
};

TEST_F(OfferPopupsTest, EachOfferHasAPopupOfItsOwnThatLaysOutItsRewards)
{
    // One row for each offer: the window name expected, whether the coin block and its pile show,
    // and the texts of the other rewards in order. The pile is compared only where coins is true.
    struct Case {
        const char* id;
        const char* window;
        bool coins, pile;
        std::vector<std::string> rewards;
    };
    for (const Case& c : std::vector<Case>{
             {"coins_sale", "SpecialOfferPopupcoins_sale", false, false, {"x2", "x2"}},
             {"sweet_deal", "CoinsPackOfferPopupsweet_deal", true, false, {"x3"}},
         }) {
        const auto popup = Show<UISpecialOfferPopup>(c.id);
        ASSERT_TRUE(popup) << c.id;
        EXPECT_EQ(offers->currentOfferPopupNameId, c.window);
        EXPECT_TRUE(popup->IsWindowCompletelyOpen()) << c.id;
        // Both rows expect 2, though sweet_deal lays out a single element beside its coins, so
        // this number is not the size of _layoutElements.
        EXPECT_EQ(popup->boosterCount, 2) << c.id;
        EXPECT_EQ(popup->_rewardCoinPlacement->IsActiveSelf(), c.coins) << c.id;
        if (c.coins)
            EXPECT_EQ(popup->_coinPileObj->IsActiveSelf(), c.pile) << c.id;
        // Both offers use the first set of places. The pack with coins and two timed rewards in
        // the next test takes the second set.
        EXPECT_EQ(popup->_rewardsPlacementPositionArray, popup->_rewardsPlacementPositionArray1) << c.id;
        std::vector<std::string> shown;
        for (size_t k = 0; k < popup->_layoutElements.size(); ++k) {
            const Ref<SceneObject> element = popup->_layoutElements[k];
            EXPECT_FLOAT_EQ(element->LocalScale().x, UISpecialOfferPopup::RewardScale);
            // Element k must sit exactly on place k, so the order of the rewards decides where
            // each one goes.
            EXPECT_EQ(
                element->GetComponent<RectTransform>()->AnchoredPosition(),
                popup->_rewardsPlacementPositionArray->positions[k]->GetComponent<RectTransform>()->AnchoredPosition());
            shown.push_back(TextOf(element->GetComponent<UISpecialOfferReward>()->_rewardTextElement));
        }
        EXPECT_EQ(shown, c.rewards) << c.id;
        // The number and the word are separate text elements here: a 40 percent offer reads "40"
        // in the first and " OFF", with its leading space, in the second.
        EXPECT_EQ(TextOf(popup->_percentTextElement1), std::to_string(Offer(c.id)->Percent));
        EXPECT_EQ(TextOf(popup->_percentTextElement2), " OFF") << "without its percent sign";
        EXPECT_TRUE(popup->_timerElement->IsActiveSelf());
        // From a day upwards the countdown gives days and whole hours, so minutes and seconds do
        // not appear in it.
        EXPECT_EQ(TextOf(popup->_timerTextElement), "2d:5h");
        // The popup is closed before the next row, so each offer opens with no earlier popup above
        // the town.
        popup->CloseWindow();
        RunSeconds(1);
    }
    // Thousands are parted by a no-break space, so 2600 coins read as 2, the space, then 600. The
    // loop closed this popup, and Show opens it again.
    EXPECT_EQ(TextOf(Show<UICoinsPackSpecialOffer>("sweet_deal")->_coinsTextElement), "2\u00a0600");
    // The same offer's popup is made once.
    EXPECT_EQ(manager->GetWindow("CoinsPackOfferPopupsweet_deal"), Show("sweet_deal"));
}

TEST_F(OfferPopupsTest, CoinsAloneSitInTheMiddleOnTheirPileAndTimedAmountsAreMinutes)
{
    // Neither offer has an end time. The first holds coins and nothing else; the second has coins
    // and two timed rewards, which makes the layout choose differently.
    offers = gametool::StageOffers(R"({"data": {"list": [
        {"id": "pile", "type": "coins", "location": "Game", "asset": "CoinsOffer", "price": "10", "percent": 10,
         "rewards": [{"id": "Coins", "amount": 500}]},
        {"id": "timed", "type": "coins", "location": "Game", "asset": "CoinsOffer", "price": "10",
         "rewards": [{"id": "Coins", "amount": 5}, {"id": "Timed_Rainbow", "amount": 30}, {"id": "Timed_Lives", "amount": 7200}]}
    ]}})");
    const auto pile = Show<UISpecialOfferPopup>("pile");
    EXPECT_TRUE(pile->_coinPileObj->IsActiveSelf());
    // With no other reward to share the popup, the coin block moves to the first of its prepared
    // positions.
    EXPECT_EQ(pile->_coinContainerObj->GetComponent<RectTransform>()->AnchoredPosition(),
              pile->_coinPositionArray[0]->GetComponent<RectTransform>()->AnchoredPosition());
    // Coins have a block of their own and are not laid out as an element, so a pack of coins alone
    // leaves this list empty.
    EXPECT_TRUE(pile->_layoutElements.empty());
    EXPECT_FALSE(pile->_timerElement->IsActiveSelf()) << "no end, no countdown";
    pile->CloseWindow();
    RunSeconds(1);

    const auto timed = Show<UISpecialOfferPopup>("timed");
    EXPECT_EQ(timed->_rewardsPlacementPositionArray, timed->_rewardsPlacementPositionArray2);
    // Three rewards give two elements, since the coins are left out. The size is asserted because
    // amount() indexes the list without a check.
    ASSERT_EQ(timed->_layoutElements.size(), 2u);
    const auto amount = [&](size_t k) {
        return TextOf(timed->_layoutElements[k]->GetComponent<UISpecialOfferReward>()->_rewardTextElement);
    };
    // The amount of 30 is shown with a minute sign, not as a count such as "x30".
    EXPECT_EQ(amount(0), "30m");
    // The expected text comes from the reward's own formatter, so this pins that the popup uses
    // it, not how the time is worded.
    EXPECT_EQ(amount(1), UnlimitedLivesReward::GetLeftTime(7200));
}

TEST_F(OfferPopupsTest, APopupHidesTheTownsCountersAndEndsWithItsOffer)
{
    const auto popup = Show<UISpecialOfferPopup>("sweet_deal");
    // Both flags are checked while the popup is up, so that the checks at the end prove a change
    // and not a state that held all along.
    EXPECT_TRUE(GameController::Instance()->IsGameHudHided);
    EXPECT_TRUE(offers->IsOfferShown());
    // The offer's time runs out while the popup is open.
    Clock::UseVirtual(DateTime::FromUnixSeconds(Offer("sweet_deal")->EndTime + 1));
    RunSeconds(1);
    // Nothing here calls CloseWindow: the popup must notice the end by itself, and closing must
    // also give the counters back.
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_FALSE(GameController::Instance()->IsGameHudHided);
    EXPECT_FALSE(offers->IsOfferShown());
}

TEST_F(OfferPopupsTest, ALanguageSwitchRefreshesTheTextsAndClosesAPopupWhoseOfferIsGone)
{
    const auto popup = Show<UISpecialOfferPopup>("coins_sale");
    // The texts are overwritten by hand, so only a real refresh can bring the proper ones back.
    popup->_titleTextElement->SetText("stale");
    popup->_buttonTextElement->SetText("stale");
    // The second popup is shown without closing the first, so the switch below reaches one whose
    // offer still stands and one whose offer is used up.
    const auto store = Show<UISpecialOfferPopup>("sweet_deal");
    store->_titleTextElement->SetText("stale");
    // The switch is announced directly and no other language is chosen here, so the expected texts
    // come from the language already in use.
    Language::OnLanguageSwitch();
    RunSeconds(1);
    EXPECT_EQ(TextOf(store->_titleTextElement), Language::Get("SpecialOffers.StoreOffer.Title"));
    EXPECT_TRUE(store->IsWindowVisible());
    // Its view was recorded when it was shown, and a coin offer is seen once.
    EXPECT_FALSE(popup->IsWindowVisible());
    // The closed popup gets its texts refreshed too, so it would not come back with old words.
    EXPECT_EQ(TextOf(popup->_buttonTextElement), Language::Get("SpecialOffers.Buy"));
}

TEST_F(OfferPopupsTest, AGiftComesBackUntilItIsTakenAndIsThenGrantedOnce)
{
    // The balance is read before anything is granted, and the grant is checked as a difference, so
    // the player's starting coins do not matter.
    const int coins = GameController::Instance()->GetCoins();
    const auto gift = Show<UIGiftOfferPopup>("daily_gift");
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->_rewards.size(), 2u);
    EXPECT_FALSE(History().IsOfferViewed("daily_gift", 0)) << "shown is not taken";
    gift->CloseWindow();
    RunSeconds(1);
    // Closing leaves the gift available. Only taking it, further down, removes it from this
    // location.
    EXPECT_TRUE(Offer("daily_gift")->IsAvailableOnLocation(SpecialOfferLocation::Discount));

    // The result is not needed: an offer's popup is made once, so gift still points to the window
    // that opens here.
    Show<UIGiftOfferPopup>("daily_gift");
    // Two clicks in a row come before the window has had time to close. If each paid, the balance
    // would rise by 300 instead of 150.
    gift->OnBuyButtonClick();
    gift->OnBuyButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(gift->IsWindowVisible());
    // For a gift the view is recorded when it is taken, and this record goes together with its no
    // longer being available.
    EXPECT_TRUE(History().IsOfferViewed("daily_gift", 0));
    EXPECT_EQ(GameController::Instance()->GetCoins(), coins + 150);
    EXPECT_FALSE(Offer("daily_gift")->IsAvailableOnLocation(SpecialOfferLocation::Discount));
}

TEST_F(OfferPopupsTest, ACombinedOfferSellsEachPackButNotOneThatIsSoldOut)
{
    // The purchase is recorded before the popup is shown, so the second pack is already sold out
    // when its element is filled in.
    History().AddNewPurchase("offer_rescue_2", 1.99f, 0, false);
    const auto popup = Show<UICombinedSpecialOfferPopup>("rescue_trio");
    ASSERT_EQ(popup->_elements.size(), 3u);
    // The percent sign is part of this text, unlike in the popup for a single offer, where the
    // first element holds the bare number.
    EXPECT_EQ(TextOf(popup->_elements[0]->_percentTextElement1), "20%");
    EXPECT_EQ(TextOf(popup->_elements[1]->_buttonTextElement), Language::Get("SpecialOffers.SoldOut"));
    EXPECT_EQ(TextOf(popup->_elements[2]->_coinsTextElement), "1\u00a0200");
    // Two rewards besides the coins and a plus between them; a refresh keeps them so.
    const auto group = popup->_elements[2]->_layourGroup->Owner();
    // The refresh is run a second time by hand. If it added to the old children instead of
    // replacing them, the group would hold more than the two rewards and one plus.
    popup->_elements[2]->UpdateElements();
    RunSeconds(0.1);
    EXPECT_EQ(group->ChildCount(), 3);

    // The key is cleared first, so a value left from earlier cannot be taken for the result of the
    // click below.
    IapController::Instance()->callbackProductKey.clear();
    popup->_elements[1]->OnBuyButtonClick();
    EXPECT_EQ(IapController::Instance()->callbackProductKey, "") << "sold out";
    // The pack after the sold-out one still sells, and under its own key: one sold pack does not
    // close the whole offer.
    popup->_elements[2]->OnBuyButtonClick();
    EXPECT_EQ(IapController::Instance()->callbackProductKey, "offer_rescue_3");
}

TEST_F(OfferPopupsTest, ABankOfferStaysAsATabUnlessItSellsOnlyOnce)
{
    // Both offers belong to the same location and are sold for money. The second is marked as a
    // one-time purchase, and that is the difference the loop below relies on.
    offers = gametool::StageOffers(R"({"data": {"list": [
        {"id": "tab", "type": "$", "location": "DefaultOrNoLives", "asset": "StoreOffer", "percent": 20,
         "rewards": [{"id": "Coins", "amount": 100}], "productKey": {"key": "offer_sweet_deal", "android": "orvandel.offer.sweetdeal", "$android": "4.99"}},
        {"id": "once", "type": "$", "location": "DefaultOrNoLives", "asset": "StarterOffer", "percent": 20, "purchase": "one-time",
         "rewards": [{"id": "Coins", "amount": 100}], "productKey": {"key": "offer_welcome_back", "android": "orvandel.offer.welcomeback", "$android": "2.99"}}
    ]}})");
    // The bank is fetched but not opened, so its strip can be looked at before any offer has added
    // a page.
    const auto bank = manager->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
    ASSERT_TRUE(bank->scrollRect && bank->scrollRect->frame);
    EXPECT_FALSE(bank->scrollRect->frame->IsActiveSelf()) << "no strip over the list while it has no page";
    // The lasting offer goes first, so its page is already in the strip when the one-time offer
    // adds and then loses its own.
    for (const auto& [id, stays] : {std::pair{"tab", true}, {"once", false}}) {
        // This builds the popup as a page inside the bank without showing it. Opening is a
        // separate step, which is handed the same offer and look.
        const auto popup = Look(id)->GetSpecialOfferPopup(Offer(id));
        ASSERT_TRUE(popup) << id;
        EXPECT_FALSE(popup->IsWindowVisible()) << "made, not opened";
        EXPECT_TRUE(popup->Owner()->IsInside(bank->scrollRect->Owner())) << id << " is a page of the bank's strip";
        EXPECT_TRUE(bank->scrollRect->frame->IsActiveSelf());
        popup->OpenWindow(Offer(id), Look(id));
        RunSeconds(1);
        EXPECT_TRUE(manager->GetWindow(UIBankShopPopup::NameId)->IsWindowVisible()) << "the bank opens with its tab";
        // The same call has two outcomes: the lasting offer's page stays visible in the bank,
        // while the one-time offer's page goes.
        popup->CloseWindow();
        RunSeconds(1);
        EXPECT_EQ(popup->IsWindowVisible(), stays) << id;
    }
    // Two pages were made and one was removed, which leaves 1.
    EXPECT_EQ(bank->scrollRect->GetSize(), 1) << "the one-time offer's page went with its purchase";
    // One page, no packs: no tab to choose between pages.
    for (const auto& tab : {bank->offersTabButton, bank->packsTabButton, bank->coinsTabButton})
        EXPECT_FALSE(tab->Owner()->IsActiveSelf()) << tab->Owner()->Name();
}

TEST_F(OfferPopupsTest, ABankTabShownOverAnotherWindowOpensTheBankWithIt)
{
    offers = gametool::StageOffers(R"({"data": {"list": [
        {"id": "tab", "type": "$", "location": "DefaultOrNoLives", "asset": "StoreOffer", "percent": 20,
         "rewards": [{"id": "Coins", "amount": 100}], "productKey": {"key": "offer_sweet_deal", "android": "orvandel.offer.sweetdeal", "$android": "4.99"}}
    ]}})");
    // Another popup is up, so that a window asked to open in turn would wait for it.
    const auto other = manager->GetWindow("QuitGamePopup");
    ASSERT_TRUE(other);
    other->OpenWindow();
    RunSeconds(1);
    ASSERT_TRUE(offers->ShowSpecialOffer(Offer("tab")));
    RunSeconds(1);
    // The other window is still open at this point, so an offer that had been queued behind it
    // would not be visible yet.
    EXPECT_TRUE(manager->GetWindow(offers->currentOfferPopupNameId)->IsWindowVisible());
    EXPECT_TRUE(manager->GetWindow(UIBankShopPopup::NameId)->IsWindowVisible()) << "the tab is seen only in its bank";
}

TEST_F(OfferPopupsTest, WithoutTheUIBundleNoPopupIsMadeAndTheBundleIsAskedFor)
{
    AssetBundlesLoader::Instance()->UnloadAssetBundle(KelpConstants::COMMON_UI_BUNDLE_NAME, false);
    // Without the bundle there is nothing to build from, and the result is null, so callers must
    // check it.
    EXPECT_FALSE(Look("sweet_deal")->GetSpecialOfferPopup(Offer("sweet_deal")));
    // The call succeeds although no popup could be made. A true result therefore does not mean
    // that a window is on the screen.
    EXPECT_TRUE(offers->ShowSpecialOffer(Offer("sweet_deal")));
    EXPECT_FALSE(History().IsOfferViewed("sweet_deal", 0)) << "a popup that was never made was not seen";
    // Nothing in this test loads the bundle directly. The failed attempts above must have asked
    // for it, or this wait would run out.
    EXPECT_TRUE(RunUntil(
        [] { return AssetBundlesLoader::Instance()->IsAssetBundleLoaded(KelpConstants::COMMON_UI_BUNDLE_NAME); }));
    // Once the bundle is in, the offer shows, and only then counts as seen.
    const auto popup = Show("sweet_deal");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_TRUE(History().IsOfferViewed("sweet_deal", 0));
}

TEST_F(OfferPopupsTest, AnOfferWhosePicturesWereComingPopsUpOnceTheyAreInAndNothingElseIsOpen)
{
    // The scene name is set directly and no scene is loaded; that is enough for the offers to
    // treat the player as being in the town.
    SceneLoader::Instance()->CurrentSceneName = SceneLoader::Town;
    AssetBundlesLoader::Instance()->UnloadAssetBundle(KelpConstants::COMMON_UI_BUNDLE_NAME, false);
    // The offer is chosen here but cannot be shown, as its pictures are gone. Everything later in
    // the test follows from this one request, with no second call.
    offers->UpdateMapNotifications();
    EXPECT_FALSE(offers->IsOfferShown());
    // The pictures come while another window is up: the offer does not show over it, only once it has closed.
    const auto other = manager->GetWindow("QuitGamePopup");
    ASSERT_TRUE(other);
    // The window opens before the bundle is back, so the loading is certain to finish underneath
    // it.
    other->OpenWindow();
    ASSERT_TRUE(RunUntil(
        [] { return AssetBundlesLoader::Instance()->IsAssetBundleLoaded(KelpConstants::COMMON_UI_BUNDLE_NAME); }));
    // The extra second gives an offer that wrongly ignores the open window the time to appear.
    RunSeconds(1);
    EXPECT_FALSE(offers->IsOfferShown());
    other->CloseWindow();
    EXPECT_TRUE(RunUntil([&] { return offers->IsOfferShown(); }, 3));
    EXPECT_TRUE(manager->GetWindow(offers->currentOfferPopupNameId)->IsWindowVisible());
}

TEST_F(OfferPopupsTest, SaleIconsShowTheirDiscountAndTimeAndGoWithTheirOffer)
{
    // The list names coins_sale twice. The repeat must find the icon already there, so four calls
    // make three icons.
    for (const char* id : {"welcome_back", "coins_sale", "daily_gift", "coins_sale"})
        Look(id)->ShowNotificationItem(Offer(id));
    RunSeconds(0.5);
    const auto icons = Icons();
    ASSERT_EQ(icons->Count(), 3) << "one icon for each offer";
    // The first child is daily_gift although coins_sale was asked for last: a repeated call does
    // not move its icon to the front.
    EXPECT_EQ(icons->elementsRoot->Child(0), icons->GetByOrigin(Offer("daily_gift"))->Owner()) << "newest first";
    // The percent text and the ribbon belong together: an offer without a discount has an empty
    // text and no ribbon.
    struct Case {
        const char* id;
        const char* percent;
        bool ribbon;
    };
    for (const Case& c :
         {Case{"daily_gift", "", false}, Case{"coins_sale", "40%", true}, Case{"welcome_back", "60%", true}}) {
        const auto icon = icons->GetByOrigin(Offer(c.id));
        EXPECT_EQ(TextOf(icon->_percentTextElement), c.percent) << c.id;
        EXPECT_EQ(icon->_percentBarObj->IsActiveSelf(), c.ribbon) << c.id;
    }
    // A tap on an icon, plain or timed, shows its offer's popup, and the icon goes.
    for (const auto& [id, window] :
         {std::pair{"coins_sale", "SpecialOfferPopupcoins_sale"}, {"welcome_back", "StarterPackPopupwelcome_back"}}) {
        // The icon is fetched again in each round, and its button is pressed as a player would
        // press it, so the path from tap to popup is covered too.
        const auto icon = icons->GetByOrigin(Offer(id));
        const auto button = icon->Owner()->GetComponent<Button>();
        EXPECT_TRUE(button->IsInteractable()) << id;
        button->Click();
        RunSeconds(1);
        ASSERT_TRUE(manager->GetWindow(window)) << id;
        EXPECT_TRUE(manager->GetWindow(window)->IsWindowCompletelyOpen()) << id;
        EXPECT_FALSE(icon->Owner()->IsActiveSelf()) << id;
        manager->GetWindow(window)->CloseWindow();
        RunSeconds(1);
        // Away from the town, the close's refresh hides the icons; the test shows them again.
        for (const char* shown : {"welcome_back", "coins_sale", "daily_gift"})
            icons->ShowNotification(Offer(shown));
    }

    // The cast succeeds only for the kind of icon that counts down, and _timerTextElement is read
    // through it.
    const auto timed = icons->GetByOrigin(Offer("coins_sale")).As<UISaleNotificationWithTimeElement>();
    ASSERT_TRUE(timed);
    // 86400 + 3600 + 61 seconds are one day, one hour, one minute and one second, and only the
    // first two are shown. Below a day the text is a clock: 3725 is 3600 + 120 + 5, so "01:02:05".
    for (const auto& [left, text] : {std::pair{86400 + 3600 + 61, "1d:1h"}, {3661, "01:01:01"}, {3725, "01:02:05"}}) {
        // The clock is set back from the offer's end, so the time left is known exactly whatever
        // end the sample has.
        Clock::UseVirtual(DateTime::FromUnixSeconds(Offer("coins_sale")->EndTime - left));
        RunSeconds(0.05);
        EXPECT_EQ(TextOf(timed->_timerTextElement), std::string(text)) << left;
    }
    Clock::UseVirtual(DateTime::FromUnixSeconds(Offer("coins_sale")->EndTime + 1));
    RunSeconds(0.1);
    EXPECT_FALSE(timed->Owner()->IsActiveSelf()) << "gone at its end, in any scene";

    // A tap shows the offer and hides an icon that is not the bank's, even when nothing could be shown.
    AssetBundlesLoader::Instance()->UnloadAssetBundle(KelpConstants::COMMON_UI_BUNDLE_NAME, false);
    const auto gift = icons->GetByOrigin(Offer("daily_gift"));
    gift->OnIconClick();
    EXPECT_FALSE(gift->Owner()->IsActiveSelf());
    // Called without an offer, this hides the icons that are left, so welcome_back goes without
    // having been tapped.
    icons->HideNotification();
    EXPECT_FALSE(icons->GetByOrigin(Offer("welcome_back"))->Owner()->IsActiveSelf());
    // A hidden icon stays in the container and can still be found by its offer. Showing it again
    // wakes that icon.
    Look("welcome_back")->ShowNotificationItem(Offer("welcome_back"));
    EXPECT_TRUE(icons->GetByOrigin(Offer("welcome_back"))->Owner()->IsActiveSelf()) << "shown again by its key";
}

TEST_F(OfferPopupsTest, WhenATimedOfferEndsInTheTownTheNextOneTakesItsPlaceAtOnce)
{
    // The starter pack is bought and the rest seen: the timed deal leads the discounts, and nothing pops up.
    History().AddNewPurchase("offer_welcome_back", 2.99f, 0, false);
    // A recorded view stops these two from popping up, but it does not take away the icon of
    // sweet_deal, which the test needs below.
    for (const char* id : {"sweet_deal", "coins_sale"})
        History().AddOfferView(id, 0);
    SceneLoader::Instance()->CurrentSceneName = SceneLoader::Town;
    offers->UpdateSpecialOfferNotificationOnDefaultLocation();
    RunSeconds(0.5);
    // These checks fix the starting point: no popup, the deal's icon up, and no icon yet for the
    // gift. Without them the later result could have been there from the beginning.
    ASSERT_FALSE(offers->IsOfferShown());
    const auto icons = Icons();
    const auto deal = icons->GetByOrigin(Offer("sweet_deal"));
    ASSERT_TRUE(deal->Owner()->IsActiveSelf());
    ASSERT_FALSE(icons->Contains(Offer("daily_gift")));

    // Its time runs out on the town screen: its icon goes, and the gift below it pops up and leaves its own icon,
    // with no scene change.
    Clock::UseVirtual(DateTime::FromUnixSeconds(Offer("sweet_deal")->EndTime + 1));
    // Only frames pass after the clock moves. No update is called by hand, so the end of the offer
    // must itself bring the next one forward.
    RunSeconds(0.5);
    EXPECT_FALSE(deal->Owner()->IsActiveSelf());
    EXPECT_TRUE(offers->IsOfferShown());
    ASSERT_TRUE(icons->Contains(Offer("daily_gift")));
    EXPECT_TRUE(icons->GetByOrigin(Offer("daily_gift"))->Owner()->IsActiveSelf());
}

TEST_F(OfferPopupsTest, AGiftClosedInTheTownStaysClosedUntilTheNextEntryAndIsPaidOnce)
{
    // The offers above the gift are bought, seen or over, so the gift is the one that pops up in the town.
    History().AddNewPurchase("offer_welcome_back", 2.99f, 0, false);
    for (const char* id : {"sweet_deal", "coins_sale"})
        History().AddOfferView(id, 0);
    // The clock goes one second past the end of sweet_deal, and that rules it out for the rest of
    // the test.
    Clock::UseVirtual(DateTime::FromUnixSeconds(Offer("sweet_deal")->EndTime + 1));
    SceneLoader::Instance()->CurrentSceneName = SceneLoader::Town;
    // An entry to the town is played as the refresh made there, then a second for the popup to
    // open fully.
    const auto enterTown = [&] {
        offers->UpdateMapNotifications();
        RunSeconds(1);
    };
    enterTown();
    const auto gift = manager->GetWindow("GiftOfferPopupdaily_gift").As<UIGiftOfferPopup>();
    ASSERT_TRUE(gift);
    // The balance is read while the gift is open but not taken, so it can be compared after both
    // attempts to take it.
    const int coins = GameController::Instance()->GetCoins();

    // The close button and the back key each close it for good, even when it was asked for again while it was up.
    for (const bool byBackKey : {false, true}) {
        // Each round starts with the popup open. The enterTown() at the end of a round opens it
        // for the next, and after the last round for the part below.
        ASSERT_TRUE(gift->IsWindowCompletelyOpen()) << byBackKey;
        // Asking again while the popup is up could leave a second opening waiting, which would
        // bring it back right after it closes.
        offers->ShowSpecialOffer(Offer("daily_gift"));
        RunSeconds(0.5);
        byBackKey ? gift->TryCloseWindowByEscapeButton() : gift->CloseWindow();
        // The two seconds are long enough for such a leftover opening to show itself before the
        // checks.
        RunSeconds(2);
        EXPECT_FALSE(gift->IsWindowVisible()) << byBackKey;
        EXPECT_FALSE(offers->IsOfferShown()) << byBackKey;
        EXPECT_TRUE(Icons()->Contains(Offer("daily_gift"))) << "its icon stays to open it again";
        enterTown();
    }

    // Untaken, it is back at the next entry; taken from a popup asked for twice, it pays once and stays shut.
    ASSERT_TRUE(gift->IsWindowCompletelyOpen());
    offers->ShowSpecialOffer(Offer("daily_gift"));
    RunSeconds(0.5);
    gift->OnBuyButtonClick();
    RunSeconds(2);
    EXPECT_FALSE(gift->IsWindowVisible());
    // The window is opened directly, past the controller that would no longer offer the gift, so
    // the popup itself must refuse to pay twice.
    gift->OpenWindow();
    RunSeconds(1);
    gift->OnBuyButtonClick();
    RunSeconds(2);
    EXPECT_FALSE(gift->IsWindowVisible());
    // One grant of 150 is expected from two clicks in two separate openings; a second payment
    // would make it 300.
    EXPECT_EQ(GameController::Instance()->GetCoins(), coins + 150);
}

TEST_F(OfferPopupsTest, TheSalePopupBuysTheFirstDiscountPackOrClosesWithoutOne)
{
    const auto sale = manager->GetWindow<UISalePopup>("SalePopup");
    ASSERT_TRUE(sale);
    // The two arguments name where the popup was opened from, and the purchase controller keeps
    // them for the purchase that may follow.
    sale->OpenPopup("MapScene", "sale");
    RunSeconds(1);
    EXPECT_EQ(IapController::Instance()->refScene, "MapScene");
    EXPECT_EQ(IapController::Instance()->refButton, "sale");
    ASSERT_TRUE(sale->IsWindowCompletelyOpen());
    // The first store product at the discount place, in list order.
    const auto first = offers->GetProductsByLocation(SpecialOfferLocation::Discount).front();
    // front() needs at least one product at this location, which the staged samples provide. The
    // pack on the popup must be that same product.
    EXPECT_EQ(sale->uiPack->Origin()->Key, first->GetProductKey());
    sale->OnButtonBuyNowClick();
    EXPECT_EQ(IapController::Instance()->callbackProductKey, first->GetProductKey());
    EXPECT_TRUE(sale->IsWindowVisible()) << "it stays while the store pays";

    // The list is emptied while the popup is open. The same button then finds no product at the
    // discount place and closes the popup instead of starting a purchase.
    offers = gametool::StageOffers(R"({"data": {"list": []}})");
    sale->OnButtonBuyNowClick();
    RunSeconds(1);
    EXPECT_FALSE(sale->IsWindowVisible());
}

} // namespace
