#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"
#include "shop/offers/ISpecialOfferProduct.h"
#include "shop/offers/SpecialOfferLocation.h"
#include "ui/windows/AskedBy.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OfferSegment;
class SpecialOffer;
class SpecialOfferSO;
class StoreSpecialOffer;

/// The special offers of a run of the game. It asks for the offer list at once, and starts the store once the list
/// has answered, well or not, so that the offers' products are in the store's catalogue. Then it answers the screens:
/// the offer of a place (the highest priority wins, ties drawn at random), the store products a place sells, the
/// discount that stands in for a full-price product; it opens offer popups and sale icons in the town, records which
/// offers were shown, watches timed offers for their end and keeps the offers that are tabs of the bank. Nothing of it
/// is saved: the views and purchases live in the purchase history.
class SpecialOffersController {
public:
    using Predicate = std::function<bool(const SpecialOffer&)>;

    SpecialOffersController();

    void OnGotSpecialOffers(bool success, const std::string& text);
    /// Runs once after the next list that is read whole; a later one replaces it.
    void AddOfferlistCallback(Action callback) { _offerlistCallback = std::move(callback); }
    /// Throws at the first record that cannot be read, keeping those before it.
    void AddOffersByJson(const std::string& text);

    std::shared_ptr<OfferSegment> GetSegmentById(const std::string& id) const;
    bool HasByKey(const std::string& key) const;
    /// The key must exist.
    std::shared_ptr<SpecialOffer> GetByKey(const std::string& key) const;
    /// In the order of the list; empty before it has come.
    const engine::OrderedMap<std::string, std::shared_ptr<SpecialOffer>>& Offers() const { return _specialOffers; }
    bool HasList() const { return hasList; }

    std::vector<std::shared_ptr<SpecialOffer>> GetOffersWithHighestPriority(SpecialOfferLocation location) const;
    /// One of the top offers that passes the test, drawn at random.
    std::shared_ptr<SpecialOffer> GetOfferWithHighestPriority(SpecialOfferLocation location,
                                                              const Predicate& predicate = {}) const;
    void ShowRandomSpecialOffer(SpecialOfferLocation location);
    bool ShowSpecialOffer(const std::shared_ptr<SpecialOffer>& offer, AskedBy asker = AskedBy::Game);
    bool ShowSpecialOffer(SpecialOfferLocation location);
    /// The offer's look from the content, or built in; none for a name that is no plain name.
    engine::Asset<SpecialOfferSO> GetSpecialOfferSO(const SpecialOffer& offer) const;

    /// The offer popup and the sale icons of the town.
    void UpdateSpecialOfferNotificationOnDefaultLocation();
    /// An offer popup opened or closed. The offer of a closed popup does not pop up again until the next entry to
    /// the town: an untaken gift would otherwise reopen under the player's own close.
    void ReportSpecialOfferWindowStateChange(bool isOpen, const SpecialOffer* offer = nullptr);

    /// Ends the timed offers whose time is up.
    void UpdateTimedOffers();
    void InitDefaultOffers();
    /// Refreshes the offers that are tabs of the bank.
    void UpdateBankOffers();
    /// Older callers ask for the town's notices by this name.
    void UpdateMapNotifications()
    {
        _closedOfferId.reset();
        UpdateSpecialOfferNotificationOnDefaultLocation();
    }

    /// Every store product of every offer, without asking whether it is on sale.
    std::vector<std::shared_ptr<ISpecialOfferProduct>> GetSpecialOffersProducts() const;
    std::vector<std::shared_ptr<ISpecialOfferProduct>> GetProductsByLocation(SpecialOfferLocation location) const;
    std::shared_ptr<StoreSpecialOffer> GetBankSpecialOffer(const std::string& productKey) const;
    std::shared_ptr<StoreSpecialOffer> GetMapSceneDiscountSpecialOffer(const std::string& productKey,
                                                                       SpecialOfferLocation location) const;
    bool IsSpecialOfferForBankPopup(const SpecialOffer& offer, const std::string& productKey) const;

    const std::vector<std::shared_ptr<SpecialOffer>>& BankOffers() const { return _bankOffers; }
    bool IsOfferShown() const { return _isOfferShownOnDefaultLocation; }

    /// The window of the offer popup fetched last.
    std::string currentOfferPopupNameId;

private:
    void TryShowRandomSpecialOfferOnLocation();
    /// The town's offer could not pop up because the UI bundle is still coming: it does once the bundle is in and
    /// the town has nothing else in front of the player.
    void ShowWhenPicturesAreIn();
    bool ShowSpecialOfferNotificationOnLocation();
    void OnTimedOfferExpired(const std::shared_ptr<SpecialOffer>& offer);
    static bool InTown();
    static void HideSaleNotification();

    Action _offerlistCallback;
    engine::OrderedMap<std::string, std::shared_ptr<SpecialOffer>> _specialOffers;
    bool hasList = false;
    bool _isOfferShownOnDefaultLocation = false;
    bool _waitingForPictures = false;
    /// The offer whose popup was closed during this stay in the town.
    std::optional<std::string> _closedOfferId;
    std::optional<std::vector<std::shared_ptr<SpecialOffer>>> _timedOffersArray;
    engine::OrderedMap<std::string, std::shared_ptr<OfferSegment>> _segments;
    std::vector<std::shared_ptr<SpecialOffer>> _bankOffers;
};
