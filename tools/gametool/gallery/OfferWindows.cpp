// The offers' popups and the town's sale icons, with the UI bundle that they come from.

#include "content/AssetBundlesLoader.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/OfferSamples.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/SpecialOffersController.h"
#include "shop/offers/sales/UISalePopup.h"

namespace gametool {

using namespace engine;

namespace {

// A template and not yet a finished list: each quoted END is filled in by SampleOfferList. Only
// coins_sale and sweet_deal carry one; the other three offers have no end time. The ids are the
// keys by which the samples below look their offers up, so renaming one here makes its sample
// fail.
constexpr char SampleOffers[] = R"({"data": {"segments": [], "list": [
  {"id": "coins_sale", "type": "coins", "location": "Game", "asset": "CoinsOffer", "priority": 5, "price": "600",
   "previousPrice": "1000", "percent": 40, "end": "END",
   "rewards": [{"id": "Bomb_Rainbow", "amount": 2}, {"id": "OvenMitten", "amount": 2}]},
  {"id": "daily_gift", "type": "coins", "location": "Discount", "asset": "GiftOffer", "priority": 1, "price": "0",
   "rewards": [{"id": "Coins", "amount": 150}, {"id": "WoodenSpoon", "amount": 1}]},
  {"id": "sweet_deal", "type": "$", "location": "Discount", "asset": "StoreOffer", "priority": 8, "percent": 50,
   "end": "END", "rewards": [{"id": "Coins", "amount": 2600}, {"id": "Bomb_Square", "amount": 3}],
   "productKey": {"key": "offer_sweet_deal", "android": "orvandel.offer.sweetdeal", "$android": "4.99"},
   "previousProductKey": {"key": "coins_pack_3"}},
  {"id": "rescue_trio", "type": "group", "location": "OutOfMove", "asset": "CombinedOffer", "priority": 3, "group": [
    {"type": "$", "percent": "20", "rewards": [{"id": "Coins", "amount": 300}],
     "productKey": {"key": "offer_rescue_1", "android": "orvandel.offer.rescue1", "$android": "0.99"},
     "previousProductKey": {"key": "coins_pack_1"}},
    {"type": "$", "percent": "30", "rewards": [{"id": "Coins", "amount": 700}, {"id": "WoodenSpoon", "amount": 1}],
     "productKey": {"key": "offer_rescue_2", "android": "orvandel.offer.rescue2", "$android": "1.99"},
     "previousProductKey": {"key": "coins_pack_1"}},
    {"type": "$", "percent": "40", "rewards": [{"id": "Coins", "amount": 1200}, {"id": "Bomb_Square", "amount": 2},
     {"id": "Bomb_Rainbow", "amount": 1}],
     "productKey": {"key": "offer_rescue_3", "android": "orvandel.offer.rescue3", "$android": "2.99"},
     "previousProductKey": {"key": "coins_pack_1"}}]},
  {"id": "welcome_back", "type": "$", "location": "Discount", "asset": "StarterOffer", "priority": 9, "percent": 60,
   "purchase": "one-time",
   "rewards": [{"id": "Coins", "amount": 3000}, {"id": "Bomb_Rainbow", "amount": 2}, {"id": "PastryBag", "amount": 2}],
   "productKey": {"key": "offer_welcome_back", "android": "orvandel.offer.welcomeback", "$android": "2.99"},
   "previousProductKey": {"key": "coins_pack_3"}}
]}})";

} // namespace

std::string SampleOfferList()
{
    std::string list = SampleOffers;
    // The current time is in seconds and the list wants milliseconds, hence the factor 1000 below.
    // The offset is 172800 + 18000 + 420 = 191220 seconds.
    const long long end = DateTimeUtils::GetCurrentTime() + 2 * 86400 + 5 * 3600 + 7 * 60;
    // Searches from the start each time and stops when no END is left. The digits put in can't
    // contain the mark, so the loop ends. The search minds case, so the lowercase "end" keys stay
    // as they are.
    for (size_t at; (at = list.find("END")) != std::string::npos;)
        list.replace(at, 3, std::to_string(end * 1000));
    return list;
}

// Brings up everything an offer popup needs, in order: the town screen, the player's level, the UI
// bundle, the offers controller with its first list, the sample list and the store. It can be
// called before every sample, since the slow or lasting steps are skipped when already done.
std::shared_ptr<SpecialOffersController> StageOffers(const std::string& list)
{
    StageTownScreen();
    GameController::GetProgress().Match3Level = GameController::GetProgress().MaxMatch3Level = 12;
    // Static, so one server starts at the first call and keeps its address for the rest of the
    // run.
    static LocalServer server;
    const auto loader = AssetBundlesLoader::Instance();
    // The loader outlives a single sample, so the bundle is fetched only when it isn't loaded yet.
    // The parameters must be added before LoadAssetBundle, which knows the bundle by name alone.
    if (!loader->IsAssetBundleLoaded(KelpConstants::COMMON_UI_BUNDLE_NAME)) {
        loader->AddBundleParams({.name = KelpConstants::COMMON_UI_BUNDLE_NAME,
                                 .fileName = server.Url() + "v2-bundles/android/gv1/v1/uibundle.bundle",
                                 .version = 1});
        loader->LoadAssetBundle(KelpConstants::COMMON_UI_BUNDLE_NAME, false);
        // Polls up to a hundred times, 0.1 seconds each, so about ten seconds. Waiting lets frames
        // pass, in which the load can finish.
        for (int i = 0; i < 100 && !loader->IsAssetBundleLoaded(KelpConstants::COMMON_UI_BUNDLE_NAME); ++i)
            Wait(0.1);
        if (!loader->IsAssetBundleLoaded(KelpConstants::COMMON_UI_BUNDLE_NAME))
            throw Failure("the UI bundle did not load");
    }
    // The server's own list, whose times go by the wall clock, comes first and is then replaced.
    for (int i = 0; i < 100 && !GameController::Instance()->SpecialOffers(); ++i)
        Wait(0.1);
    const auto offers = GameController::Instance()->SpecialOffers();
    for (int i = 0; i < 100 && !offers->HasList(); ++i)
        Wait(0.1);
    // Staged once for each controller and list: a sample of another list, or a game made anew, stages it again.
    static std::string staged;
    // A weak pointer, so remembering the controller doesn't keep it alive. Once that controller is
    // gone, lock() gives null, which differs from the new one and leads to staging again.
    static std::weak_ptr<SpecialOffersController> stagedOn;
    // The exchange stands first so that it runs on every call and records the list even when the
    // controller has changed too. SampleOfferList writes the end time into its text, so two
    // default lists are equal only if made at the same current time.
    if (std::exchange(staged, list) != list || stagedOn.lock() != offers) {
        stagedOn = offers;
        offers->OnGotSpecialOffers(true, list);
    }
    // Gives the store about four seconds. Running out of time is no failure here, and the offers
    // are returned either way.
    for (int i = 0; i < 40 && !IapController::Instance()->IsInitialized(); ++i)
        Wait(0.1);
    return offers;
}

namespace {

// The popup name only names the picture. Which window opens is decided by the offer's own
// SpecialOfferSO, found through offerId.
GalleryEntry OfferSample(const std::string& popup, const std::string& offerId)
{
    return {"windows/" + popup, [=] {
                const auto offers = StageOffers();
                // The order matters: HasByKey is asked first, so GetByKey is dereferenced only for
                // an id that is in the list.
                if (!offers->HasByKey(offerId) || !offers->GetSpecialOfferSO(*offers->GetByKey(offerId)))
                    throw Failure("there is no offer {} to show", offerId);
                const auto offer = offers->GetByKey(offerId);
                offers->GetSpecialOfferSO(*offer)->ShowPopup(offer);
                Wait(1.2);
            }};
}

const Registered<GalleryEntry> entries{
    OfferSample("SpecialOfferPopup", "coins_sale"),
    OfferSample("CoinsPackOfferPopup", "sweet_deal"),
    OfferSample("StarterPackPopup", "welcome_back"),
    OfferSample("GiftOfferPopup", "daily_gift"),
    OfferSample("CombinedOfferPopup", "rescue_trio"),
    WindowSample<UISalePopup>("SalePopup",
                              [](UISalePopup& popup) {
                                  // Runs before the popup opens, since staging brings in the UI
                                  // bundle and the offers.
                                  StageOffers();
                                  popup.OpenPopup("MapScene", "sale");
                              }),
    {"town/SaleIcons",
     [] {
         const auto offers = StageOffers();
         for (const char* id : {"welcome_back", "coins_sale", "daily_gift"})
             offers->GetSpecialOfferSO(*offers->GetByKey(id))->ShowNotificationItem(offers->GetByKey(id));
         Wait(1);
     }},
};

} // namespace
} // namespace gametool
