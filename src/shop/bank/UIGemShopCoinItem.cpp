#include "shop/bank/UIGemShopCoinItem.h"

#include "analytics/AnalyticsController.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/NumberTexts.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "player/HeldSaves.h"
#include "player/StorageController.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/rewards/BaseReward.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/popups/UILostConnectionPopup.h"
#include "ui/windows/UIMainController.h"

#include <cmath>

ENGINE_TYPE(UIGemShopCoinItem, Component);

using namespace engine;

namespace {

constexpr char ShopSheet[] = "Shop";

void Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

template <class View>
void Show(const Ref<View>& view, bool shown)
{
    if (view)
        view->Owner()->SetActive(shown);
}

void SetText(const Ref<Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

void UIGemShopCoinItem::Describe(TypeBuilder<UIGemShopCoinItem>& type)
{
    ENGINE_FIELDS(type, ImageBlueBg, ImageYellow, packIcons, propNumBlue, propNumYellow, priceBlue, priceYellow,
                  nameStyle1, nameStyle2, nameStyle3, freeItem, hasGetToday, ClaimButton, textDesc, DisCountObj,
                  textDiscount, FreeBoxNotReady, FreeBoxReady, FreeBoxTimeText);
    ENGINE_METHODS(type, OnButtonClick);
}

void UIGemShopCoinItem::UpdateDiscountProp(const DailyDealsShopSettingsDiscountItem& deal)
{
    discountItem = deal;
    SwitchBgStyle(true);
    SwitchNameStyle(ShopType::Discount, "Super Discount", deal.name);
    SetPropNum(deal.num);
    SetPrice(deal.price);
    SetText(textDiscount, fmt::format("{:02}%\nOFF", static_cast<int>(std::lround(deal.discount * 100))));
}

void UIGemShopCoinItem::UpdateNormalProp(const DailyDealsShopSettingsItem& deal)
{
    propItem = deal;
    SwitchBgStyle(false);
    SwitchNameStyle(ShopType::Normal, deal.name, deal.name);
    SetPropNum(deal.num);
    SetPrice(deal.price);
}

void UIGemShopCoinItem::SwitchBgStyle(bool blue)
{
    Show(ImageBlueBg, blue);
    Show(propNumBlue, blue);
    Show(ImageYellow, !blue);
    Show(propNumYellow, !blue);
}

void UIGemShopCoinItem::SwitchNameStyle(ShopType shopType, const std::string& shopName, const std::string& keyName)
{
    Show(DisCountObj, shopType == ShopType::Discount);
    SetText(nameStyle1, Language::Get("Shop." + shopName, ShopSheet));
    Show(nameStyle1, shopType == ShopType::FreeDaily);
    Show(nameStyle2, shopType == ShopType::Discount);
    Show(nameStyle3, shopType == ShopType::Normal);
    SetText(nameStyle3, shopName);
    for (const Ref<SceneObject>& icon : packIcons)
        if (icon && icon->Name() == keyName) {
            icon->SetActive(true);
            break;
        }
}

void UIGemShopCoinItem::SetPropNum(int num)
{
    SetText(propNumBlue, "x" + NumberTexts::Amount(num));
    SetText(propNumYellow, "x" + NumberTexts::Amount(num));
}

void UIGemShopCoinItem::SetPrice(int num)
{
    SetText(priceBlue, NumberTexts::Amount(num));
    SetText(priceYellow, NumberTexts::Amount(num));
}

void UIGemShopCoinItem::ShowFreeBoxCountDown()
{
    Show(FreeBoxNotReady, true);
    SetText(textDesc, Language::Get("Shop.NextIn", ShopSheet));
    Show(FreeBoxTimeText, true);
    Show(ClaimButton, false);
    Show(FreeBoxReady, false);
    hasGetToday = true;
}

void UIGemShopCoinItem::HideFreeBoxTimeText()
{
    Show(FreeBoxNotReady, false);
    SetText(textDesc, Language::Get("Shop.FreeboxReady", ShopSheet));
    Show(FreeBoxTimeText, false);
    Show(ClaimButton, true);
    Show(FreeBoxReady, true);
    hasGetToday = false;
}

void UIGemShopCoinItem::OnButtonClick()
{
    const auto award = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    if (hasGetToday || (award && award->IsWindowVisible()))
        return;
    std::vector<std::shared_ptr<BaseReward>> rewards;
    int price = 0;
    Action grant;
    const bool free = freeItem.has_value();
    if (freeItem) {
        const int index = Random::Range(0, std::max(static_cast<int>(freeItem->listGiftNode.size()), 1));
        Log("{} randomIndex = {}", Type().Name(), index);
        if (index < static_cast<int>(freeItem->listGiftNode.size()))
            if (const auto reward =
                    UIAnimationAssistant::GiftNodeToReward(freeItem->listGiftNode[index], freeItem->num))
                rewards.push_back(reward);
        // The box is paid and its day marked in one save, so that a game ended before the award has closed keeps
        // both or neither; the award only shows what came.
        StorageController& storage = *StorageController::Instance();
        {
            const HeldSaves held(storage);
            storage.Progress().LastFreeBoxGetTime = DateTimeUtils::GetCurrentLocalTime();
            GameController::Instance()->TrySpendCoins(0);
            freeItem->ApplyReward(index);
        }
        storage.SaveAll();
        hasGetToday = true;
    } else if (discountItem) {
        rewards = UIAnimationAssistant::GiftNodeToReward(discountItem->listGiftNode, discountItem->num);
        price = discountItem->price;
        grant = [deal = *discountItem] {
            if (GameController::Instance()->TrySpendCoins(deal.price))
                deal.ApplyReward();
        };
    } else if (propItem) {
        rewards = UIAnimationAssistant::GiftNodeToReward(propItem->listGiftNode, propItem->num);
        price = propItem->price;
        grant = [deal = *propItem] {
            if (GameController::Instance()->TrySpendCoins(deal.price))
                deal.ApplyReward();
        };
    } else {
        Log("item未初始化");
    }
    if (grant)
        // The coins go and the goods come in one save: a game ended between the two would keep the price and lose
        // what it paid for.
        grant = [pay = std::move(grant)] {
            StorageController& storage = *StorageController::Instance();
            {
                const HeldSaves held(storage);
                pay();
            }
            storage.SaveAll();
        };
    std::erase(rewards, nullptr);
    if (GameController::Instance()->GetCoins() < price) {
        if (const auto popup =
                UIMainController::Instance()->GetWindow<UILostConnectionPopup>(UIConstants::POPUP_LOST_CONNECTION))
            popup->OpenPopupCoinsNotEnough([](const PopupCallbackParameters&) {});
        return;
    }
    AnalyticsController::TrackCoinsSpent(price, TrackCoinsData("gemshop", "MapScene"));
    if (award) {
        award->SetData(rewards, OpenBoxTitleType::thankyou, GiftBoxSpineType::BrownBoxSpine,
                       AudioClipType::TreasureChest, grant ? grant : Action([] {}), "", false, free);
        award->OpenPopup();
    }
    if (!free)
        if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
            bank && bank->IsWindowVisible())
            bank->CloseAction();
}
