/*
 * Builds special offers from JSON, decides whether each may be shown, and carries out the
 * purchase. A factory picks the class by currency and segments, then a virtual InitByJSON fills
 * it, base class first. Availability is layered the same way: the base checks place, level,
 * spending, days and expiry, and each subclass adds its own conditions. Coin offers are paid and
 * granted here, while store offers only hand their product key to the purchase controller. Expired
 * is shared state, set by the availability check as well as by the countdown's check.
 */
#include "shop/offers/SpecialOffer.h"

#include "analytics/AnalyticsConstants.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/rewards/BaseReward.h"
#include "player/rewards/RewardsList.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/iap/IAPHistory.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/OfferSegment.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr char OneTime[] = "one-time";
// Product movements of a coin offer: bought in the town's shop.
constexpr int MovementInShop = 4, ActionBought = 3;

// A key that is present but null counts as missing, while an empty text passes.
std::string Required(const Json& json, const char* key)
{
    if (!json.Has(key) || json[key].IsNull())
        throw Error("the offer has no \"{}\"", key);
    return json[key].AsString();
}

/// A price or percent, given as a number or as text; missing is 0, anything else throws.
double Number(const Json& json, const char* key)
{
    const Json& value = json[key];
    if (value.IsNull())
        return 0;
    if (value.IsNumber())
        return value.AsDouble();
    const auto parsed = TryParseDouble(value.AsString());
    if (!parsed)
        throw Error("\"{}\" of an offer is not a number: {}", key, value.AsString());
    return *parsed;
}

/// Milliseconds since 1970 as text, in whole seconds; 0 when it is not a number.
int Seconds(const Json& value)
{
    const auto milliseconds = TryParseInt64(value.AsString());
    // The division drops the part second: 5999 gives 5.
    return milliseconds ? static_cast<int>(*milliseconds / 1000) : 0;
}

// Accepts a number, or a comma-separated text whose parts may be numbers or names and are joined
// bit by bit: "1,2" gives 3.
SpecialOfferLocation ReadLocation(const Json& value)
{
    int location = 0;
    if (value.IsNumber()) {
        location = value.AsInt();
    } else {
        for (const std::string& name : Split(value.AsString(), ',')) {
            const std::string trimmed = std::string(Trim(name));
            if (const auto number = TryParseInt(trimmed))
                location |= *number;
            else if (const auto named = ParseEnum<SpecialOfferLocation>(trimmed))
                location |= static_cast<int>(*named);
            else
                throw Error("\"{}\" is no place for an offer", trimmed);
        }
    }
    // A value whose name is just its own number has no entry in the table, so a combination is
    // accepted only if the table can name it.
    if (EnumTableOf<SpecialOfferLocation>().NameOf(location) == std::to_string(location))
        throw Error("{} is no place for an offer", location);
    return static_cast<SpecialOfferLocation>(location);
}

// Without "rewards" the list is empty rather than null, so Use can go through it without a check.
std::shared_ptr<::RewardsList> ReadRewards(const Json& json)
{
    return json.Has("rewards") ? std::make_shared<::RewardsList>(json["rewards"]) : std::make_shared<::RewardsList>();
}

const IAPHistory& History()
{
    return StorageController::Instance()->IAPHistory();
}

bool StoreIsOpen()
{
    return IapController::HasInstance() && IapController::Instance()->IsInitialized();
}

std::string PriceText(const std::shared_ptr<IAPProduct>& product)
{
    return product ? fmt::format("{0} {1}", product->GetPrice(), product->GetCurrency()) : "";
}

/// The store product, its store id and dollar price from "productKey", and the full-price product's key.
void ReadStoreProduct(const Json& json, std::string& productKey, std::string& storeKey, std::string& previousKey,
                      float& price)
{
    // The platform's name serves twice as a key: for a platform "x", the store id is under "x" and
    // the dollar price under "$x".
    const std::string platform = AppUtils::GetPlatformType();
    const Json& product = json["productKey"];
    productKey = product["key"].AsString();
    storeKey = product[platform].AsString();
    price = static_cast<float>(Number(product, ("$" + platform).c_str()));
    previousKey = json["previousProductKey"]["key"].AsString();
}

// This only begins the purchase. Nothing is granted here, and without a purchase controller the
// call does nothing.
void Buy(const std::string& productKey)
{
    if (IapController::HasInstance())
        IapController::Instance()->BuyProductID(StoreOfferProduct(productKey), nullptr);
}

/// Seconds on the local wall clock, and the day of the week with Sunday 0.
int LocalNow()
{
    return DateTimeUtils::GetCurrentLocalTime();
}
int LocalDay()
{
    // Rounding down, not towards zero, keeps days whole before 1970 too: second -1 belongs to day
    // -1, not to day 0.
    return static_cast<int>(std::floor(LocalNow() / double(DateTimeUtils::SECONDS_IN_DAY)));
}
// Day 0 gives 4 and day 3 gives 0, a Sunday. Adding 7 before the second remainder keeps days
// before 1970 in range: day -5 gives -1, then 6.
int Weekday()
{
    // The first day of 1970 was a Thursday.
    return ((LocalDay() + 4) % 7 + 7) % 7;
}

} // namespace

// Looks up by the game's product key, not by the store's id. Callers must expect null, which an
// empty key or an absent controller gives.
std::shared_ptr<IAPProduct> StoreOfferProduct(const std::string& key)
{
    return key.empty() || !IapController::HasInstance()
               ? nullptr
               : IapController::Instance()->ProductsStorage().GetItemByProductKey(key);
}

std::shared_ptr<SpecialOffer> SpecialOffer::CreateSpecialOfferByJSON(const Json& json)
{
    std::shared_ptr<SpecialOffer> offer;
    switch (CurrencyTypeExtensions::GetCurrencyType(Required(json, "type"))) {
    case CurrencyType::Group: offer = std::make_shared<CombinedSpecialOffer>(); break;
    case CurrencyType::GameMoney: offer = std::make_shared<GameSpecialOffer>(); break;
    case CurrencyType::RealMoney:
        // One listed segment id is enough to make the offer depend on segments; an empty or
        // missing list gives the plain store offer.
        if (json["segments"].Size() >= 1)
            offer = std::make_shared<AdvancedStoreSpecialOffer>();
        else
            offer = std::make_shared<StoreSpecialOffer>();
        break;
    }
    offer->InitByJSON(json);
    return offer;
}

// Only id, type and location are required. Most limits are optional and read as 0 when missing,
// which the checks below mostly take as "no limit".
void SpecialOffer::InitByJSON(const Json& json)
{
    Id = Required(json, "id");
    CurrencyType = CurrencyTypeExtensions::GetCurrencyType(Required(json, "type"));
    RewardsList = ReadRewards(json);
    AssetName = json["asset"].AsString();
    // Called only for its check, so that a missing place is reported by its key; the value itself
    // may be a number or a text and is read next.
    Required(json, "location");
    LocationFlags = ReadLocation(json["location"]);
    Percent = json["percent"].AsInt();
    MinLevel = json["lvl"].AsInt();
    MaxLevel = json["lvlmax"].AsInt();
    OneTimePurchase = json["purchase"].AsString() == OneTime;
    DaysAfterFirstLaunchMin = json["regday"].AsInt();
    DaysAfterFirstLaunchMax = json["regdaymax"].AsInt();
    DaysWithoutPurchase = json["mdwp"].AsInt();
    DaysWithoutPurchaseFromLaunch = json["dwpfl"].AsInt();
    MinWastedMoney = json["wastedMoney"].AsInt();
    MaxWastedMoney = json["wastedMoneyTo"].AsInt();
    AutoCycleStart = json["autoCycleStart"].AsInt();
    AutoCycleLast = json["autoCycleLast"].AsInt();
    PurchasedOffer = json["purchasedOffer"].AsString();
    Priority = json["priority"].AsInt();
    OfferVersion = json["reset"].AsInt();
    StartTime = Seconds(json["start"]);
    EndTime = Seconds(json["end"]);
    // Has to come last, because it reads the end time, the launch days and the weekly window set
    // above.
    RecalculateExpired();
}

std::string SpecialOffer::GetPercentText() const
{
    return fmt::format("{0}%", Percent);
}

bool SpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const
{
    if (LocationFlags != location)
        return false;
    // The lower level is exclusive and the upper inclusive: 10 and 20 fit levels 11 to 20. An
    // upper level not above the lower one is ignored, so 10 and 0 fit every level from 11. Without
    // a game controller the level is 0, which fails for a lower level of 0 or more.
    const int level = GameController::HasInstance() ? GameController::Instance()->GetMaxMatch3Level() : 0;
    if (level <= MinLevel || (MaxLevel > MinLevel && level > MaxLevel))
        return false;
    if (!CheckWastedMoney() || !CheckDays() || !CheckPurchasedOffer())
        return false;
    // An offer whose time is up is over at once, whether or not a countdown has seen it end.
    if (!Expired)
        RecalculateExpired();
    return !Expired;
}

// The minimum switches the whole check on: with it at 0 the maximum is ignored too. With 5 and 20,
// spending from 5 to 20 passes, both ends included.
bool SpecialOffer::CheckWastedMoney() const
{
    if (MinWastedMoney <= 0)
        return true;
    const int spent = History().GetTotalMoneySpentCeil();
    if (spent < MinWastedMoney)
        return false;
    return MaxWastedMoney <= 0 || spent <= MaxWastedMoney;
}

// The launch days are inclusive and each bound counts only from 1 up.
// DaysWithoutPurchaseFromLaunch, once set, also shuts out anyone who has ever paid, whereas
// DaysWithoutPurchase applies to payers and others alike.
bool SpecialOffer::CheckDays() const
{
    const IAPHistory& history = History();
    const int days = history.GetDaysFromFirstLaunch(), without = history.GetDaysWithoutPurchase();
    if (DaysAfterFirstLaunchMin >= 1 && days < DaysAfterFirstLaunchMin)
        return false;
    if (DaysAfterFirstLaunchMax >= 1 && days > DaysAfterFirstLaunchMax)
        return false;
    if (without < DaysWithoutPurchase)
        return false;
    if (DaysWithoutPurchaseFromLaunch < 1)
        return true;
    return !history.IsDepositor() && without >= DaysWithoutPurchaseFromLaunch;
}

// An offer that follows another one stays hidden if the named product cannot be found, just as if
// it had not been bought.
bool SpecialOffer::CheckPurchasedOffer() const
{
    if (PurchasedOffer.empty())
        return true;
    const auto product = StoreOfferProduct(PurchasedOffer);
    return product && History().IsProductPurchased(product.get());
}

bool SpecialOffer::IsTimedOffer() const
{
    return EndTime >= 1 || DaysAfterFirstLaunchMax >= 1 || AutoCycleStart > 0;
}

// Gives today's place in the weekly window, counted from 0. A start of 6 and a length of 3 cover
// Saturday, Sunday and Monday, so Sunday gives 1. A window starting on Sunday is written with 7,
// since a start below 1 means no window.
std::optional<int> SpecialOffer::DayInWindow() const
{
    if (AutoCycleStart < 1 || AutoCycleLast < 1)
        return std::nullopt;
    const int today = Weekday();
    for (int i = 0; i < AutoCycleLast; ++i)
        if ((AutoCycleStart + i) % 7 == today)
            return i;
    return std::nullopt;
}

// An end time decides alone and the day rules are then skipped. Otherwise a weekly window expires
// the offer on days outside it, and launch days count beside it only when their maximum is set.
// With no window, being too early marks the offer expired just as being too late does.
void SpecialOffer::RecalculateExpired() const
{
    if (EndTime >= 1) {
        Expired = DateTimeUtils::GetCurrentTime() >= EndTime;
        return;
    }
    const int days = History().GetDaysFromFirstLaunch();
    const bool past = DaysAfterFirstLaunchMax >= 1 && days > DaysAfterFirstLaunchMax;
    const bool early = days < DaysAfterFirstLaunchMin;
    const bool window = AutoCycleStart >= 1 && AutoCycleLast >= 1;
    if (window)
        Expired = !DayInWindow() || (DaysAfterFirstLaunchMax >= 1 && (past || early));
    else
        Expired = past || early;
}

// True only for the call that sees the offer run out, so a countdown can react once. If
// IsAvailableOnLocation has already marked it, this returns false.
bool SpecialOffer::CheckExpiredNow()
{
    if (Expired)
        return false;
    RecalculateExpired();
    return Expired;
}

int SpecialOffer::GetSecondsLeft() const
{
    if (EndTime >= 1)
        return EndTime - DateTimeUtils::GetCurrentTime();
    int launch = 0, window = 0;
    if (DaysAfterFirstLaunchMax >= 1)
        launch = DaysAfterFirstLaunchMax * DateTimeUtils::SECONDS_IN_DAY - History().GetSecondsFromFirstLaunch();
    if (AutoCycleStart >= 1 && AutoCycleLast >= 1) {
        // The window ends at the local midnight after its last day. On the second of three days at
        // 18:00 the place is 1, which leaves one full day and six hours: 108000 seconds.
        if (const auto day = DayInWindow())
            window = (LocalDay() + AutoCycleLast - *day) * DateTimeUtils::SECONDS_IN_DAY - LocalNow();
        else
            window = -1;
    }
    // A limit that is not set stays 0 and must not win, so the smaller value is taken only when
    // both are running: 5000 and 0 give 5000, 5000 and 3000 give 3000.
    return launch >= 1 && window >= 1 ? std::min(launch, window) : std::max(launch, window);
}

void GameSpecialOffer::InitByJSON(const Json& json)
{
    SpecialOffer::InitByJSON(json);
    // Coin prices are whole numbers, so a fraction is cut off: 99.9 becomes 99.
    PreviousPrice = static_cast<int>(Number(json, "previousPrice"));
    Price = static_cast<int>(Number(json, "price"));
}

bool GameSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const
{
    return SpecialOffer::IsAvailableOnLocation(location) &&
           !StorageController::Instance()->IAPHistory().IsOfferViewed(*this);
}

// Spends the coins and grants the rewards, or opens the bank when the coins do not suffice.
// Reports go out only after a paid purchase has been saved.
void GameSpecialOffer::Use()
{
    const auto game = GameController::Instance();
    if (!game)
        return;
    StorageController& storage = *StorageController::Instance();
    bool paid = false;
    {
        // The coins go and the rewards come in one save: a game ended between the two would keep the price and
        // lose what it paid for.
        const HeldSaves held(storage);
        paid = game->TrySpendCoins(Price);
        if (paid)
            RewardsList->ReceiveAllRewards();
    }
    // The hold on saving has ended with the block above, so neither the bank nor SaveAll runs
    // under it.
    if (!paid) {
        // The callback keeps a plain pointer to this offer, which must therefore still exist when
        // the popup answers.
        if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
            bank->OpenPopup(std::bind_front(&GameSpecialOffer::OnBankPopupCallback, this), false);
        return;
    }
    storage.SaveAll();
    const std::string source =
        SceneLoader::HasInstance() && SceneLoader::Instance()->CurrentSceneName == SceneLoader::Town ? "Location"
                                                                                                     : "Match3";
    // Each reward is reported with the offer's full price, not a share of it: two rewards for 100
    // coins give two records of 100.
    for (const auto& reward : RewardsList->Rewards) {
        const auto product = AnalyticsConstants::GetProductByReward(reward.get());
        AppBackofficeAnalyticsController::ProductMovements(product.id, product.name, MovementInShop, ActionBought,
                                                           reward->GetAmount(), Price, Id, source);
    }
    if (AnalyticsController::HasInstance()) {
        AnalyticsController::TrackSpecialOfferPurchase(*this);
        AnalyticsController::TrackCoinsSpent(Price, TrackCoinsData(Id, "iap"));
    }
}

// Brings the offer back after the bank, but only if the controller still lists it. The search by
// address also yields the shared pointer that ShowSpecialOffer is given.
void GameSpecialOffer::OnBankPopupCallback(const PopupCallbackParameters&)
{
    if (GameController::HasInstance())
        if (const auto offers = GameController::Instance()->SpecialOffers())
            for (const auto& [id, offer] : offers->Offers())
                if (offer.get() == this)
                    offers->ShowSpecialOffer(offer);
}

void StoreSpecialOffer::InitByJSON(const Json& json)
{
    SpecialOffer::InitByJSON(json);
    ReadStoreProduct(json, ProductKey, StoreKey, PreviousProductKey, Price);
}

std::string GameSpecialOffer::GetLocalizedOldPriceText() const
{
    return NumberTexts::Amount(PreviousPrice);
}

std::string GameSpecialOffer::GetLocalizedNewPriceText() const
{
    return NumberTexts::Amount(Price);
}

std::string StoreSpecialOffer::GetLocalizedOldPriceText() const
{
    return PriceText(GetPreviousIAPProduct());
}

std::string StoreSpecialOffer::GetLocalizedNewPriceText() const
{
    return PriceText(GetIAPProduct());
}

void StoreSpecialOffer::Use()
{
    Buy(ProductKey);
}

// The store must be open and must know the product, so that a price can be shown and the purchase
// begun. A one-time offer goes away once the history holds its product.
bool StoreSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const
{
    if (!SpecialOffer::IsAvailableOnLocation(location) || !StoreIsOpen())
        return false;
    const auto product = GetIAPProduct();
    if (!product || !product->IsProductInitialized())
        return false;
    return !OneTimePurchase || !History().IsProductPurchased(product.get());
}

void AdvancedStoreSpecialOffer::InitByJSON(const Json& json)
{
    StoreSpecialOffer::InitByJSON(json);
    LinkSegments(json["segments"]);
}

// Segments are looked up once, while the offer is read, so the offers controller must already hold
// them. Unknown ids are skipped, and if none is found the offer never becomes available.
void AdvancedStoreSpecialOffer::LinkSegments(const Json& ids)
{
    const auto offers = GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
    if (!offers)
        return;
    for (const Json& id : ids.Items())
        if (const auto segment = offers->GetSegmentById(id.AsString()))
            _segments.push_back(segment);
}

// One active segment is enough. The segments are asked on every call, so the answer follows the
// player's purchases.
bool AdvancedStoreSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const
{
    return StoreSpecialOffer::IsAvailableOnLocation(location) &&
           std::ranges::any_of(_segments, [](const auto& segment) { return segment->IsActive(); });
}

void CombinedSpecialOffer::InitByJSON(const Json& json)
{
    SpecialOffer::InitByJSON(json);
    // Clearing first keeps a second reading from doubling the packs. The base class has to be read
    // before this, because the packs take over its OfferVersion.
    miniPacks.clear();
    for (const Json& pack : json["group"].Items())
        miniPacks.push_back(SpecialOfferMiniPack::CreateSpecialOfferByJSON(pack, OfferVersion));
}

bool CombinedSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const
{
    if (!SpecialOffer::IsAvailableOnLocation(location) || !StoreIsOpen())
        return false;
    // A pack that could not be made is a null entry and hides the whole offer. This test also has
    // to precede the next one, which uses the packs without a null check.
    if (!std::ranges::all_of(miniPacks, [](const auto& pack) { return pack && pack->IsInitialized(); }))
        return false;
    // The offer stays up while at least one pack can still be bought. An empty group counts as
    // sold out, since all_of is true for an empty list.
    return !std::ranges::all_of(miniPacks, [](const auto& pack) { return pack->IsSoldOut(); });
}

// Packs are sold for real money only; another currency gives null, which the group keeps as an
// entry.
std::shared_ptr<SpecialOfferMiniPack> SpecialOfferMiniPack::CreateSpecialOfferByJSON(const Json& json, int offerVersion)
{
    if (CurrencyTypeExtensions::GetCurrencyType(Required(json, "type")) != CurrencyType::RealMoney)
        return nullptr;
    auto pack = std::make_shared<StoreSpecialOfferMiniPack>();
    pack->InitByJSON(json, offerVersion);
    return pack;
}

std::string SpecialOfferMiniPack::GetPercentText() const
{
    return fmt::format("{0}%", Percent);
}

void SpecialOfferMiniPack::InitByJSON(const Json& json, int offerVersion)
{
    CurrencyType = CurrencyTypeExtensions::GetCurrencyType(Required(json, "type"));
    RewardsList = ReadRewards(json);
    // Unlike an offer's own percent, this one goes through Number, so text that is not a number
    // throws.
    Percent = static_cast<int>(Number(json, "percent"));
    OfferVersion = offerVersion;
}

void StoreSpecialOfferMiniPack::InitByJSON(const Json& json, int offerVersion)
{
    SpecialOfferMiniPack::InitByJSON(json, offerVersion);
    ReadStoreProduct(json, ProductKey, StoreKey, PreviousProductKey, Price);
}

bool StoreSpecialOfferMiniPack::IsInitialized() const
{
    const auto product = GetIAPProduct();
    return product && product->IsProductInitialized();
}

std::string StoreSpecialOfferMiniPack::GetLocalizedOldPriceText() const
{
    return PriceText(GetPreviousIAPProduct());
}

std::string StoreSpecialOfferMiniPack::GetLocalizedNewPriceText() const
{
    return PriceText(GetIAPProduct());
}

void StoreSpecialOfferMiniPack::Use()
{
    Buy(ProductKey);
}

// One recorded purchase sells a pack out, with no one-time flag involved. CombinedSpecialOffer
// asks this only after IsInitialized has shown that the product exists.
bool StoreSpecialOfferMiniPack::IsSoldOut() const
{
    const auto product = GetIAPProduct();
    return History().IsProductPurchased(product.get());
}
