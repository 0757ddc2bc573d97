/*
 * Fills the bank's rows for packs and coin products and sends their clicks to the purchase
 * controller. Setting a row's product writes its texts, looks up the offers for its key and
 * refreshes the discount label. The offer kept at that moment decides what a later click buys. A
 * pack keeps a second offer as well, which drives its countdown through an updater. ShopTexts
 * holds the number, price and time formats, which other code can use too.
 */
#include "shop/bank/ProductViews.h"

#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "shop/iap/IAPProduct.h"
#include "shop/iap/IapController.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOffersController.h"
#include "ui/widgets/UIUpdater.h"

#include <cmath>
#include <cstdio>

ENGINE_TYPE(UIProductDiscount, Component);
ENGINE_TYPE(UIPack, Component);
ENGINE_TYPE(UIProduct, Component);

using namespace engine;

namespace {

// Of the packs, the one with this key is the one that gets a countdown.
constexpr char TimedPackKey[] = "boosters_pack_shop_item_0";

// Null while there is no game controller, so callers test the result.
std::shared_ptr<SpecialOffersController> Offers()
{
    return GameController::HasInstance() ? GameController::Instance()->SpecialOffers() : nullptr;
}

void SetText(const Ref<Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

/// Buys the bank offer that stands in for the product, else the product itself.
void BuyInstead(const std::shared_ptr<StoreSpecialOffer>& offer, const std::shared_ptr<IAPProduct>& product)
{
    if (!IapController::HasInstance())
        return;
    if (offer) {
        Log("sales --...关闭了折扣显示和购买");
        // The offer carries just a product key, so the product to buy is looked up in the storage
        // by that key.
        IapController::Instance()->BuyProductID(
            IapController::Instance()->ProductsStorage().GetItemByProductKey(offer->GetProductKey()), nullptr);
    } else {
        IapController::Instance()->BuyProductID(product, nullptr);
    }
}

} // namespace

namespace ShopTexts {

std::string Coins(int amount)
{
    return NumberTexts::Amount(amount);
}

// Rounds to two decimals by way of whole hundredths: 4.989 becomes 498.9, then 499, then 4.99. A
// price that does not parse stays at 0.
std::string Price(const IAPProduct& product)
{
    double price = 0;
    if (const auto parsed = TryParseDouble(product.GetPrice()))
        price = *parsed;
    else
        std::fputs("无法转换！\n", stdout);
    // In its shortest form: 10, 4.5, 4.99.
    return product.GetCurrency() + " " + ToString(std::round(price * 100) / 100);
}

// Expects no negative value; UpdateTimerText filters those out. 3725 seconds give 01:02:05. From
// 86400 on, minutes are dropped: 93600 gives 1 day and 2 hours, each followed by its localized
// unit.
std::string Countdown(int seconds)
{
    constexpr int Day = 86400;
    if (seconds < Day)
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return fmt::format("{}{}:{}{}", seconds / Day, Language::Get("Countdown.D"), seconds % Day / 3600,
                       Language::Get("Countdown.H"));
}

} // namespace ShopTexts

void UIProductDiscount::Describe(TypeBuilder<UIProductDiscount>& type)
{
    ENGINE_FIELDS(type, _discountTextElement, _oldPriceTextElement, _newPriceTextElement);
}

void UIProductDiscount::SetDiscount(const StoreSpecialOffer& offer)
{
    SetText(_discountTextElement, fmt::format("-{0}%", offer.Percent));
    SetText(_oldPriceTextElement, offer.GetLocalizedOldPriceText());
    SetText(_newPriceTextElement, offer.GetLocalizedNewPriceText());
}

void UIPack::Describe(TypeBuilder<UIPack>& type)
{
    ENGINE_FIELDS(type, BestSeller, MostPopular, BestSellerKey, MostPopularKey, coinsTextElement, priceTextElement,
                  icons, IconRoot, _productDiscount, countDownTrans, _timerElement, _timerUpdater, _timerTextElement);
    ENGINE_METHODS(type, OnButtonClick);
}

// Can run again for the same row through OnUpdateData, so it has to replace what an earlier run
// left.
void UIPack::OnOriginSet()
{
    const auto& product = Origin();
    if (!product)
        return;
    Show(BestSeller, product->Key == BestSellerKey);
    Show(MostPopular, product->Key == MostPopularKey);
    const auto icon =
        std::ranges::find_if(icons, [&](const Ref<SceneObject>& icon) { return icon && icon->Name() == product->Key; });
    // A pack without a picture named after its key is hidden, and its texts, offers and timer are
    // left alone.
    if (icon == icons.end()) {
        Owner()->SetActive(false);
        return;
    }
    Log("InstantiateClone 挂接到 IconRoot");
    if (IconRoot) {
        // Removes the picture of an earlier run; otherwise the copies would pile up under
        // IconRoot.
        for (const Ref<SceneObject>& old : IconRoot->Children())
            Destroy(old);
        const Ref<SceneObject> copy = Instantiate(*icon, IconRoot);
        copy->SetActive(true);
        copy->SetAsFirstSibling();
    }
    SetText(coinsTextElement, ShopTexts::Coins(product->GetTotalCoinsValue()));
    SetText(priceTextElement, ShopTexts::Price(*product));
    Log("{} sales-- 折扣显示，以后再梳理", Type().Name());
    if (const auto offers = Offers()) {
        // The bank offer is what a click buys, while the discount offer feeds the countdown.
        _storeSpecialOffer = offers->GetBankSpecialOffer(product->Key);
        _dicountSpecialOffer = offers->GetMapSceneDiscountSpecialOffer(product->Key, SpecialOfferLocation::Discount);
    }
    UpdateDiscount();
    // Must follow the lookup above, because the timer reads the discount offer stored there.
    if (product->Key == TimedPackKey)
        UpdateTimerElemets();
}

// Asks for the offer anew on each call, so a refresh hides the label once the offer is gone.
void UIPack::UpdateDiscount()
{
    Log("{} sales -- ...UpdateDiscount", Type().Name());
    const auto offers = Offers();
    const auto discount = offers && Origin()
                              ? offers->GetMapSceneDiscountSpecialOffer(Origin()->Key, SpecialOfferLocation::Discount)
                              : nullptr;
    if (_productDiscount) {
        _productDiscount->Owner()->SetActive(discount != nullptr);
        if (discount)
            _productDiscount->SetDiscount(*discount);
    }
}

// Without a discount offer or a timer object nothing changes. An offer that is not timed stops the
// updater and hides both timer objects.
void UIPack::UpdateTimerElemets()
{
    if (!_dicountSpecialOffer || !_timerElement)
        return;
    const bool timed = _dicountSpecialOffer->IsTimedOffer();
    if (_timerUpdater) {
        if (timed)
            _timerUpdater->StartUpdater(
                [self = Ref(this)] {
                    // The updater may still call after the pack is gone, so the reference is
                    // tested first.
                    if (self)
                        self->UpdateTimerText();
                },
                0);
        else
            _timerUpdater->StopUpdater();
    }
    Show(_timerElement, timed);
    Show(countDownTrans, timed);
}

void UIPack::UpdateTimerText()
{
    if (!_dicountSpecialOffer)
        return;
    // Expiry hides the parent object, and with it everything beneath it, not just this pack.
    if (_dicountSpecialOffer->Expired || _dicountSpecialOffer->CheckExpiredNow()) {
        if (Owner()->Parent())
            Owner()->Parent()->SetActive(false);
        return;
    }
    const int left = _dicountSpecialOffer->GetSecondsLeft();
    // A negative rest leaves the last text standing.
    if (left < 0)
        return;
    SetText(_timerTextElement, ShopTexts::Countdown(left));
}

void UIPack::OnButtonClick()
{
    Log("{} sales -- ...关闭了折扣显示和购买", Type().Name());
    BuyInstead(_storeSpecialOffer, Origin());
}

void UIProduct::Describe(TypeBuilder<UIProduct>& type)
{
    ENGINE_FIELDS(type, coinsTextElement, priceTextElement, _productDiscount, noAdd);
    ENGINE_METHODS(type, OnButtonClick);
}

void UIProduct::OnOriginSet()
{
    const auto& product = Origin();
    if (!product)
        return;
    SetText(coinsTextElement, ShopTexts::Coins(product->GetTotalCoinsValue()));
    SetText(priceTextElement, ShopTexts::Price(*product));
    const auto offers = Offers();
    // Cleared when there are no offers, so that a click then buys the product itself.
    _storeSpecialOffer = offers ? offers->GetBankSpecialOffer(product->Key) : nullptr;
    UpdateDiscount();
}

void UIProduct::UpdateDiscount()
{
    const auto offers = Offers();
    const auto offer = offers && Origin() ? offers->GetBankSpecialOffer(Origin()->Key) : nullptr;
    if (_productDiscount) {
        _productDiscount->Owner()->SetActive(offer != nullptr);
        if (offer)
            _productDiscount->SetDiscount(*offer);
    }
    // The discount label brings its own new price, so the plain price gives way to it.
    if (priceTextElement)
        priceTextElement->Owner()->SetActive(offer == nullptr);
}

void UIProduct::OnButtonClick()
{
    Log("{} sales--...关闭了折扣显示和购买", Type().Name());
    BuyInstead(_storeSpecialOffer, Origin());
}
