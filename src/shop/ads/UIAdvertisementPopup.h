#pragma once

#include "analytics/TrackData.h"
#include "ui/windows/UIPopupWindow.h"

class GiftNode;
class UIAnimatedGift;
class WeightedGiftsPack;
struct RequestInfo;

/// A row of wrapped gifts of which the player opens one. Currency is paid; any other gift goes to the inbox.
class UIAdvertisementPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIAdvertisementPopup>& type);

    virtual std::string PackName() const { return "AdsGifts"; }
    /// Null when there is no weighted pack of that name.
    Asset<WeightedGiftsPack> GiftsPack();
    const std::vector<Ref<UIAnimatedGift>>& Gifts();
    void OpenWindow() override;
    void CloseWindowAction();

protected:
    virtual void TrackCoinsAnalytics(const GiftNode& node);
    static void TrackCoins(const GiftNode& node, int sourceType, const TrackCoinsData& data);

private:
    void Init();
    void InitGift(UIAnimatedGift& widget);
    static void EnableGift(UIAnimatedGift& widget, bool enabled);
    Asset<GiftNode> GetOrigin();
    void OnGiftCallback(UIAnimatedGift& widget);
    void ApplyGift(const Asset<GiftNode>& node);
    RequestInfo GetRequest(const Asset<GiftNode>& node);
    static void TrackAdsAnalytics(GiftNode& node);

    Ref<SceneObject> layout;
    std::vector<Ref<UIAnimatedGift>> gifts;
    Asset<WeightedGiftsPack> giftsPack;
    /// Disables every gift at the first click of one.
    Action giftClick;
};
