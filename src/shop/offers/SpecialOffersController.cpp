/*
 * Keeps the offers and player segments that the server sends, and decides which offer the player
 * sees, where and when. The constructor asks for the list; the answer goes through
 * OnGotSpecialOffers to AddOffersByJson, and then the town's popup and sale icons are brought up
 * to date. The same update runs again when an offer popup closes and when a timed offer expires.
 * For popup and icons, the offers available at a place are cut down to those of the highest
 * priority and one is picked at random. The shown flag, the last closed id and the stored views
 * keep an automatic popup from coming straight back.
 */
#include "shop/offers/SpecialOffersController.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "core/InvokeHelper.h"
#include "core/KelpConstants.h"
#include "cutscenes/ActionManager.h"
#include "engine/data/Json.h"
#include "engine/data/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GeneralSettings.h"
#include "player/StorageController.h"
#include "server/legacy/Server.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IapController.h"
#include "shop/offers/OfferSegment.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOfferSO.h"
#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"
#include "shop/offers/sales/UISaleNotificationContainer.h"
#include "social/inbox/UINotificationsPanel.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char OfferAssetFolder[] = "BundleUI/SpecialOffer";
/// Twice the pause before a queued window opens.
constexpr float IdleSeconds = 2 * UIConstants::QUEUE_OPEN_DELAY;

bool IsFreeGift(const SpecialOffer& offer)
{
    // The cast gives null for store and combined offers, so only a coin offer with a price of 0
    // counts as a gift.
    const auto coins = dynamic_cast<const GameSpecialOffer*>(&offer);
    return coins && coins->Price == 0;
}

/// The server names the asset; only a plain name may reach the folders.
bool IsPlainName(const std::string& name)
{
    // "summer_sale" passes; "a/b", "..summer" and an empty name do not.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

bool UIBundleMissing()
{
    return !AssetBundlesLoader::Holding(KelpConstants::COMMON_UI_BUNDLE_NAME) &&
           !ResourceManager::GetGeneralSettings()->UseLocalResources();
}

/// The town shows alone: no window stands over it, no story plays, and the arrival has handed out what it had.
bool TownIsIdle()
{
    // The instances are tested before anything is read through them, so this can be asked while no
    // scene or game is up yet.
    if (!GameController::HasInstance() || !UIMainController::HasInstance() || !SceneLoader::HasInstance() ||
        SceneLoader::Instance()->CurrentSceneName != SceneLoader::Town)
        return false;
    const auto town = GameController::Instance()->GameUI;
    return town && town->LevelButton && town->LevelButton->interactable &&
           UIMainController::Instance()->WindowCountInQueue() <= 1 && !ActionManager::IsRunning();
}

/// The offer itself when the store sells it, else its store packs in their order.
void AddStoreProducts(const std::shared_ptr<SpecialOffer>& offer,
                      std::vector<std::shared_ptr<ISpecialOfferProduct>>& products)
{
    // Offers kept for segments derive from StoreSpecialOffer and take this branch too. Coin offers
    // match neither cast and add nothing.
    if (const auto store = std::dynamic_pointer_cast<StoreSpecialOffer>(offer))
        products.push_back(store);
    else if (const auto combined = std::dynamic_pointer_cast<CombinedSpecialOffer>(offer))
        for (const auto& pack : combined->miniPacks)
            if (const auto storePack = std::dynamic_pointer_cast<StoreSpecialOfferMiniPack>(pack))
                products.push_back(storePack);
}

} // namespace

SpecialOffersController::SpecialOffersController()
{
    // The answer may come when this controller is no longer the current one, so the callback
    // captures nothing and looks the controller up when it runs.
    if (Server::HasInstance())
        Server::Instance()->GetSpecialOffers([](bool success, const std::string& text) {
            if (GameController::HasInstance())
                if (const auto offers = GameController::Instance()->SpecialOffers())
                    offers->OnGotSpecialOffers(success, text);
        });
}

void SpecialOffersController::OnGotSpecialOffers(bool success, const std::string& text)
{
    if (success) {
        // Caught here because an exception from one bad record would otherwise keep the payment
        // system below from being started.
        try {
            AddOffersByJson(text);
        } catch (const std::exception& error) {
            Log("SpecialOffersController: {}", error.what());
        }
    }
    // Started after a failed request or a broken list as well. It comes after the reading, so that
    // GetSpecialOffersProducts can already answer from the new list.
    if (IapController::HasInstance())
        IapController::Instance()->InitializePaymentSystem();
    // Showing an offer reaches the controller again through GameController, so the update is
    // skipped unless this is the one found there.
    if (GameController::HasInstance() && GameController::Instance()->SpecialOffers().get() == this)
        UpdateSpecialOfferNotificationOnDefaultLocation();
}

void SpecialOffersController::AddOffersByJson(const std::string& text)
{
    _specialOffers.clear();
    _segments.clear();
    // Set before parsing: a list that throws part-way still counts as present, with the offers
    // read before the bad record.
    hasList = true;
    const Json data = Json::Parse(text, "the offer list")["data"];
    if (!data.IsObject())
        throw Error("the offer list's \"data\" is not an object");
    // Segments come before offers because an offer links its segments by id while it is being
    // read, and ids that are not known by then are left out.
    for (const Json& element : data["segments"].Items()) {
        const auto segment = OfferSegment::CreateSegmentByJSON(element);
        if (_segments.contains(segment->Id))
            throw Error("two segments are called \"{}\"", segment->Id);
        _segments[segment->Id] = segment;
    }
    for (const Json& element : data["list"].Items()) {
        if (const auto offer = SpecialOffer::CreateSpecialOfferByJSON(element)) {
            // A repeated id ends the reading instead of replacing the earlier offer; ids have to
            // be unique because lookups, popup names and the closed-offer test rest on them.
            if (_specialOffers.contains(offer->Id))
                throw Error("two offers are called \"{}\"", offer->Id);
            _specialOffers[offer->Id] = offer;
        }
    }
    std::vector<std::shared_ptr<SpecialOffer>> timed;
    for (const auto& [id, offer] : _specialOffers)
        if (offer->IsTimedOffer())
            timed.push_back(offer);
    // Reached only once the whole list has been read without a throw.
    _timedOffersArray = std::move(timed);
    // Emptied before it is called, so the callback runs once and may set a new one from inside
    // without losing it.
    if (_offerlistCallback)
        std::exchange(_offerlistCallback, nullptr)();
}

std::shared_ptr<OfferSegment> SpecialOffersController::GetSegmentById(const std::string& id) const
{
    const auto found = _segments.find(id);
    return found != _segments.end() ? found->second : nullptr;
}

bool SpecialOffersController::HasByKey(const std::string& key) const
{
    return _specialOffers.contains(key);
}

std::shared_ptr<SpecialOffer> SpecialOffersController::GetByKey(const std::string& key) const
{
    // An unknown key throws std::out_of_range, so ask HasByKey first.
    return _specialOffers.at(key);
}

std::vector<std::shared_ptr<SpecialOffer>>
SpecialOffersController::GetOffersWithHighestPriority(SpecialOfferLocation location) const
{
    std::vector<std::shared_ptr<SpecialOffer>> available;
    for (const auto& [id, offer] : _specialOffers)
        if (offer->IsAvailableOnLocation(location))
            available.push_back(offer);
    // std::ranges::max needs at least one element, so the empty case has to leave here.
    if (available.empty())
        return available;
    // With priorities 5, 9 and 9 the top is 9, and the two offers that have it remain.
    const int top = std::ranges::max(available, {}, &SpecialOffer::Priority)->Priority;
    std::erase_if(available, [top](const auto& offer) { return offer->Priority != top; });
    return available;
}

std::shared_ptr<SpecialOffer> SpecialOffersController::GetOfferWithHighestPriority(SpecialOfferLocation location,
                                                                                   const Predicate& predicate) const
{
    // The predicate sees only the top group. If an offer of priority 9 is refused and one of
    // priority 5 would pass, the answer is still none.
    std::vector<std::shared_ptr<SpecialOffer>> top = GetOffersWithHighestPriority(location);
    if (predicate)
        std::erase_if(top, [&](const auto& offer) { return !predicate(*offer); });
    if (top.empty())
        return nullptr;
    // The index is drawn from the offers left after the predicate, so the empty test above must
    // come first.
    return top[Random::Range(0, static_cast<int>(top.size()))];
}

void SpecialOffersController::ShowRandomSpecialOffer(SpecialOfferLocation location)
{
    if (!hasList)
        return;
    if (const auto offer = GetOfferWithHighestPriority(location))
        ShowSpecialOffer(offer);
}

bool SpecialOffersController::ShowSpecialOffer(const std::shared_ptr<SpecialOffer>& offer, AskedBy asker)
{
    // False from this method means that the offer has no look. True does not promise an open
    // window, since a popup that could not be made also ends in true.
    const auto look = offer ? GetSpecialOfferSO(*offer) : nullptr;
    if (!look)
        return false;
    // An offer whose popup cannot be made yet, as while the UI bundle is still on its way, has not been seen: it
    // pops up at a later visit to the town instead of being counted as shown.
    if (!look->ShowPopup(offer, asker))
        return true;
    // A free gift counts as seen only once the player has taken it.
    if (IsFreeGift(*offer))
        return true;
    StorageController::Instance()->IAPHistory().AddOfferView(*offer);
    return true;
}

bool SpecialOffersController::ShowSpecialOffer(SpecialOfferLocation location)
{
    // Takes the first available offer in the map's order, without regard to priority, and gives
    // that one's result even if it has no look.
    for (const auto& [id, offer] : _specialOffers)
        if (offer->IsAvailableOnLocation(location))
            return ShowSpecialOffer(offer);
    return false;
}

Asset<SpecialOfferSO> SpecialOffersController::GetSpecialOfferSO(const SpecialOffer& offer) const
{
    if (!IsPlainName(offer.AssetName)) {
        Log("SpecialOffersController: \"{}\" is no name of an offer's look", offer.AssetName);
        return nullptr;
    }
    // The look comes from the bundle while that is being served and from the built-in folder
    // otherwise. A built-in look can exist without its popup, which is why ShowPopup may still
    // fail after this has succeeded.
    if (const auto loader = AssetBundlesLoader::Serving(KelpConstants::COMMON_UI_BUNDLE_NAME))
        return loader->GetBundleAssetByName<SpecialOfferSO>(KelpConstants::COMMON_UI_BUNDLE_NAME, offer.AssetName);
    return ResourceManager::GetResource<SpecialOfferSO>(OfferAssetFolder, offer.AssetName);
}

bool SpecialOffersController::InTown()
{
    return SceneLoader::HasInstance() && SceneLoader::Instance()->CurrentSceneName == SceneLoader::Town;
}

void SpecialOffersController::UpdateSpecialOfferNotificationOnDefaultLocation()
{
    TryShowRandomSpecialOfferOnLocation();
    // That call returns false before hiding anything when there is no list or the player is not in
    // town, so an old icon is taken down here.
    if (!ShowSpecialOfferNotificationOnLocation())
        HideSaleNotification();
}

void SpecialOffersController::TryShowRandomSpecialOfferOnLocation()
{
    // The flag is set through ReportSpecialOfferWindowStateChange, and it stops a second popup
    // from opening over one that is still up.
    if (!hasList || !InTown() || _isOfferShownOnDefaultLocation)
        return;
    const auto notViewed = [](const SpecialOffer& offer) {
        return !StorageController::Instance()->IAPHistory().IsOfferViewed(offer);
    };
    // Discount offers go first; the Game location is asked only when no unseen discount is found.
    auto candidate = GetOfferWithHighestPriority(SpecialOfferLocation::Discount, notViewed);
    if (!candidate)
        candidate = GetOfferWithHighestPriority(SpecialOfferLocation::Game, notViewed);
    // A free gift is not stored as viewed when it is shown. Without this test, closing one untaken
    // would open it again at once, because the close report runs the update that leads here.
    if (!candidate || candidate->Id == _closedOfferId)
        return;
    ShowSpecialOffer(candidate);
    // Still not shown and the bundle missing means the popup could not be made yet, so the attempt
    // is repeated once the bundle is in.
    if (!_isOfferShownOnDefaultLocation && UIBundleMissing())
        ShowWhenPicturesAreIn();
}

void SpecialOffersController::ShowWhenPicturesAreIn()
{
    // One wait at a time: each town update may come here while the bundle loads, and without the
    // flag each would start a wait of its own.
    if (std::exchange(_waitingForPictures, true))
        return;
    InvokeHelper::Invoke(
        [] {
            if (!GameController::HasInstance())
                return;
            if (const auto offers = GameController::Instance()->SpecialOffers()) {
                // Cleared before the retry, so that the retry can start a new wait if the bundle
                // is missing again.
                offers->_waitingForPictures = false;
                offers->TryShowRandomSpecialOfferOnLocation();
            }
        },
        Until([alone = std::make_shared<float>(0)] {
            // Windows that wait in the queue follow a closing one only after a pause, so the town must stay alone
            // for a while before it counts as idle.
            *alone = !UIBundleMissing() && TownIsIdle() ? *alone + Time::UnscaledDelta() : 0;
            // The sum starts again from 0 on a single busy frame: five idle frames of 0.1 s give
            // 0.5, and one with a window open throws that away. It sits behind a shared_ptr so
            // that copies of the condition count together.
            return *alone >= IdleSeconds;
        }));
}

bool SpecialOffersController::ShowSpecialOfferNotificationOnLocation()
{
    if (!hasList || !InTown())
        return false;
    // Old icons go first, so an offer that has ended or lost its place does not stay beside the
    // new ones.
    HideSaleNotification();
    bool added = false;
    // Each place adds an icon of its own, so a discount and a game offer can show side by side.
    for (const SpecialOfferLocation location : {SpecialOfferLocation::Discount, SpecialOfferLocation::Game})
        if (const auto offer = GetOfferWithHighestPriority(location))
            if (const auto look = GetSpecialOfferSO(*offer)) {
                look->ShowNotificationItem(offer);
                added = true;
            }
    return added;
}

void SpecialOffersController::HideSaleNotification()
{
    if (!UIMainController::HasInstance())
        return;
    const auto town = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    if (town && town->notificationsPanel && town->notificationsPanel->saleNotificationContainer)
        town->notificationsPanel->saleNotificationContainer->HideNotification();
}

void SpecialOffersController::ReportSpecialOfferWindowStateChange(bool isOpen, const SpecialOffer* offer)
{
    // Must be set before the update below, which opens nothing while the flag says that a popup is
    // up.
    _isOfferShownOnDefaultLocation = isOpen;
    // A close reported without an offer keeps the id recorded earlier.
    if (!isOpen && offer)
        _closedOfferId = offer->Id;
    if (!isOpen)
        UpdateSpecialOfferNotificationOnDefaultLocation();
}

void SpecialOffersController::UpdateTimedOffers()
{
    // A list that broke off part-way has no timed offers; those it holds end by the availability test instead.
    if (!_timedOffersArray)
        return;
    // Works on a copy because an expiry runs the whole town update, and the list may be replaced
    // while the loop is going. CheckExpiredNow answers true only at the moment of expiry, so one
    // offer triggers one update.
    for (const auto& offer : std::vector(*_timedOffersArray))
        if (!offer->Expired && offer->CheckExpiredNow())
            OnTimedOfferExpired(offer);
}

void SpecialOffersController::OnTimedOfferExpired(const std::shared_ptr<SpecialOffer>&)
{
    UpdateSpecialOfferNotificationOnDefaultLocation();
}

void SpecialOffersController::InitDefaultOffers()
{
    if (!hasList)
        return;
    _bankOffers.clear();
    for (const auto& [id, offer] : _specialOffers)
        if (offer->IsAvailableOnLocation(SpecialOfferLocation::DefaultOrNoLives))
            _bankOffers.push_back(offer);
    // Highest first: priorities 3, 7, 7 become 7, 7, 3. The stable sort leaves equal ones in the
    // map's order, so their places do not change between calls.
    std::ranges::stable_sort(_bankOffers, std::greater<>(), &SpecialOffer::Priority);
}

void SpecialOffersController::UpdateBankOffers()
{
    // Asking for the popup also makes one that does not exist yet, so this fills in bank tabs that
    // could not be made while the bundle was missing.
    for (const auto& offer : std::vector(_bankOffers))
        if (const auto look = GetSpecialOfferSO(*offer))
            if (const auto popup = look->GetSpecialOfferPopup(offer))
                popup->UpdateElements();
    // Rebuilt after the loop, so an offer that has just become unavailable has its elements
    // updated once more before it leaves the list.
    InitDefaultOffers();
}

std::vector<std::shared_ptr<ISpecialOfferProduct>> SpecialOffersController::GetSpecialOffersProducts() const
{
    std::vector<std::shared_ptr<ISpecialOfferProduct>> products;
    // Availability is not asked here, so products of offers that are not on sale at the moment are
    // included; GetProductsByLocation is the filtered form.
    for (const auto& [id, offer] : _specialOffers)
        AddStoreProducts(offer, products);
    return products;
}

std::vector<std::shared_ptr<ISpecialOfferProduct>>
SpecialOffersController::GetProductsByLocation(SpecialOfferLocation location) const
{
    std::vector<std::shared_ptr<ISpecialOfferProduct>> products;
    for (const auto& [id, offer] : _specialOffers)
        if (offer->IsAvailableOnLocation(location))
            AddStoreProducts(offer, products);
    return products;
}

bool SpecialOffersController::IsSpecialOfferForBankPopup(const SpecialOffer& offer, const std::string& productKey) const
{
    const auto store = dynamic_cast<const StoreSpecialOffer*>(&offer);
    // Matches on the full-price product that the offer stands in for, not on the offer's own key:
    // an offer selling "coins_sale" in place of "coins" is found by "coins".
    return store && store->PreviousProductKey == productKey && offer.IsAvailableOnLocation(SpecialOfferLocation::Bank);
}

std::shared_ptr<StoreSpecialOffer> SpecialOffersController::GetBankSpecialOffer(const std::string& productKey) const
{
    // The first match in the map's order wins; priority plays no part.
    for (const auto& [id, offer] : _specialOffers)
        if (IsSpecialOfferForBankPopup(*offer, productKey))
            return std::dynamic_pointer_cast<StoreSpecialOffer>(offer);
    return nullptr;
}

std::shared_ptr<StoreSpecialOffer>
SpecialOffersController::GetMapSceneDiscountSpecialOffer(const std::string& /*productKey*/,
                                                         SpecialOfferLocation location) const
{
    // The pick is made among all kinds of offer and cast afterwards, so the answer is none when
    // the one picked is not sold through the store.
    return std::dynamic_pointer_cast<StoreSpecialOffer>(GetOfferWithHighestPriority(location));
}
