/*
 * Runs one round of picking a gift. Opening finds the weighted pack, gives each widget under
 * layout its own weighted draw and enables the buttons; the first pick locks the popup and all the
 * buttons. When the picked widget reports back, the popup closes and, after the time of the
 * widget's flight, the node drawn for it is paid or sent to the inbox, and reported to analytics.
 * The pack found at opening is kept, as the inbox request is built from it.
 */
#include "shop/ads/UIAdvertisementPopup.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AppBackofficeAnalyticsController.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/GameController.h"
#include "player/StorageController.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftAnaliticsUtils.h"
#include "player/gifts/GiftNode.h"
#include "player/gifts/GiftsPack.h"
#include "player/gifts/WeightedGifts.h"
#include "player/gifts/WeightedGiftsPack.h"
#include "player/popups/UIAnimatedGift.h"
#include "shop/ads/AdvertisementManager.h"
#include "social/inbox/RequestInfo.h"
#include "social/inbox/RequestsManager.h"

using namespace engine;

ENGINE_TYPE(UIAdvertisementPopup, UIPopupWindow);

void UIAdvertisementPopup::Describe(TypeBuilder<UIAdvertisementPopup>& type)
{
    ENGINE_REQUIRED(type, layout);
    ENGINE_METHODS(type, CloseWindowAction);
}

Asset<WeightedGiftsPack> UIAdvertisementPopup::GiftsPack()
{
    // The kept pack is reused only under the current name, since a derived popup can answer
    // another PackName. The advertisement manager's pack comes first, then the general list, where
    // a pack that is not weighted casts to null.
    if (giftsPack && giftsPack->giftsName == PackName())
        return giftsPack;
    const auto ads = AdvertisementManager::Instance();
    if (ads && ads->rewards && ads->rewards->giftsName == PackName())
        giftsPack = ads->rewards;
    else
        giftsPack = std::dynamic_pointer_cast<WeightedGiftsPack>(
            GameController::Instance()->AllGiftsPacks()->GetPack(PackName()));
    return giftsPack;
}

const std::vector<Ref<UIAnimatedGift>>& UIAdvertisementPopup::Gifts()
{
    // The widgets are collected once, at the first call that finds any; children of layout added
    // later are not picked up.
    if (gifts.empty())
        for (const Ref<SceneObject>& child : layout->Children())
            if (const auto widget = child->GetComponent<UIAnimatedGift>())
                gifts.push_back(widget);
    return gifts;
}

void UIAdvertisementPopup::OpenWindow()
{
    UIPopupWindow::OpenWindow();
    PreventWindowEscape(false);
    // GetOrigin reads the pack without a null check, so Init must not be reached without one.
    if (!GiftsPack())
        return CloseWindowAction();
    Init();
}

void UIAdvertisementPopup::Init()
{
    giftClick = [this] {
        // The gift is not paid until it has risen from its box.
        PreventWindowEscape(true);
        for (const Ref<UIAnimatedGift>& other : gifts)
            EnableGift(*other, false);
        giftClick = nullptr;
    };
    for (const Ref<UIAnimatedGift>& widget : Gifts())
        InitGift(*widget);
}

void UIAdvertisementPopup::InitGift(UIAnimatedGift& widget)
{
    widget.Origin = GetOrigin();
    widget.onPicked = [this] {
        // The click is run from a copy: it sets giftClick to null, which would destroy the
        // function while it still runs. A later pick finds null and does nothing.
        if (const Action click = giftClick)
            click();
    };
    widget.callback = [this](UIAnimatedGift& opened) { OnGiftCallback(opened); };
    widget.Owner()->SetActive(true);
    widget.Clear();
    widget.CloseGift();
    EnableGift(widget, true);
}

void UIAdvertisementPopup::EnableGift(UIAnimatedGift& widget, bool enabled)
{
    const Ref<Button> button = widget.giftButton;
    button->interactable = enabled;
}

Asset<GiftNode> UIAdvertisementPopup::GetOrigin()
{
    return GiftsPack()->Gifts().GetRandomWeightedItem();
}

void UIAdvertisementPopup::OnGiftCallback(UIAnimatedGift& widget)
{
    CloseWindowAction();
    // The node is copied into the delayed call, so a new draw for the widget before then does not
    // change what is paid.
    CallLater(UIAnimatedGift::FLY_TO_POINT_DELAY + UIAnimatedGift::FLY_TO_POINT_DURATION,
              [this, node = widget.Origin] { ApplyGift(node); });
}

void UIAdvertisementPopup::CloseWindowAction()
{
    for (const Ref<UIAnimatedGift>& widget : Gifts()) {
        widget->Owner()->SetActive(false);
        widget->callback = nullptr;
    }
    CloseWindow({PopupCallbackType::None});
}

void UIAdvertisementPopup::ApplyGift(const Asset<GiftNode>& node)
{
    if (dynamic_cast<const ICurrencyGift*>(node.get())) {
        node->ApplyGift();
        // The gift is the player's from now on, also in a game that ends before the next save.
        if (StorageController::HasInstance())
            StorageController::Instance()->SaveAll();
        TrackCoinsAnalytics(*node);
    } else {
        RequestsManager::Instance()->AddRequest(GetRequest(node));
    }
    TrackAdsAnalytics(*node);
}

RequestInfo UIAdvertisementPopup::GetRequest(const Asset<GiftNode>& node)
{
    const auto& all = giftsPack->Gifts().Collection();
    // The request carries the pack's name and the node's position in it: the third node is sent as
    // 2, and a node that is not in the pack as -1.
    const auto found = std::find(all.begin(), all.end(), node);
    return RequestInfo::Gift(PackName(), found == all.end() ? -1 : static_cast<int>(found - all.begin()));
}

void UIAdvertisementPopup::TrackCoinsAnalytics(const GiftNode& node)
{
    constexpr int ForAdvertisement = 13;
    TrackCoins(node, ForAdvertisement, {"gift", "ads"});
}

void UIAdvertisementPopup::TrackCoins(const GiftNode& node, int sourceType, const TrackCoinsData& data)
{
    AppBackofficeAnalyticsController::ProductMovements(GiftAnaliticsUtils::GetProductIdAndNameByGift(&node), sourceType,
                                                       AppBackofficeAnalyticsController::Rewarded, node.Value(), 0,
                                                       "Location");
    AnalyticsController::TrackCoinsReceived(node.Value(), data);
}

void UIAdvertisementPopup::TrackAdsAnalytics(GiftNode& node)
{
    // The reference cast throws std::bad_cast for a node of another class, so only weighted nodes
    // may come here. The gift is tracked before the manager is looked up, and so also without one.
    dynamic_cast<WeightedGiftNode&>(node).TrackGift();
    const auto ads = AdvertisementManager::Instance();
    if (!ads)
        return;
    TrackAdData data = ads->Record("Coins", 1, "match3_end_lives");
    data.rewardType = node.giftName;
    data.rewardCount = node.Value();
    AnalyticsController::TrackAd(data);
}
