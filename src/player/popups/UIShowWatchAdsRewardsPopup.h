#pragma once

#include "events/turnplate/TurnplateSetting.h"
#include "player/popups/RewardScreens.h"
#include "shop/ads/PlayType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

#include <optional>

class GiftNode;
class TextStyleLocalizedFontAsset;
class UIBaseGift;
class UICurrencyItem;
class WatchAdsRewardsSettings;
namespace engine {
class TextStyle;
}

/// Shows what a video, the wheel of fortune or the tournament's warm-up has earned, and pays it as it opens.
class UIShowWatchAdsRewardsPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "ShowWatchAdsRewardsPopup";

    static void Describe(TypeBuilder<UIShowWatchAdsRewardsPopup>& type);

    /// `count` is the placement's step, or 0 for its first; `overLevel` sends the coins to the level's counter.
    void SetData(PlayType playType, int count, bool overLevel, Action onClosed);
    void SetTurnplateData(const TurnplateSetting::TurnplateData& reward, Action onClosed);
    void SetStarPreWarmData(Action onClosed);
    /// Pays what the next opening shows at once, so that it is saved with whatever earned it; that opening then only
    /// shows it.
    void PayNow();
    void OpenWindow() override;
    void CloseWindow() override;
    void OnClickTapToContinue();
    void CleanRewardObjects();
    void ResetFlyCoinObject();
    /// Pays a reward as the popup does, and returns the label of its amount; empty to keep the template's. Moves are
    /// the opener's to give.
    static std::string Grant(GiftNode& node, PlayType playType);

private:
    void Prepare(Action onClosed, bool overLevel, bool starry);
    void ShowRewardItem(const Asset<GiftNode>& node, const std::string& label);
    void StyleAmount(engine::Text& text) const;
    Ref<UICurrencyItem> RevealCounter();
    Routine FlyCoinsRoutine();

    PlayType currentPlayType{};
    Action callback;
    /// The reward table, as the last advertisement set-up read it.
    Asset<WatchAdsRewardsSettings> settings;
    Ref<SceneObject> rewardsRoot;
    Asset<TextStyleLocalizedFontAsset> rewardsTextStyle;
    Asset<engine::TextStyle> turnplateRewardsTextMaterial;
    Ref<engine::Text> descriptionText;
    Ref<SceneObject> plus, lightFX, starFX;
    Ref<engine::Button> tapToContinueBtn;
    Ref<UIBaseGift> coinGift;
    Ref<SceneObject> coinHitEffect;
    /// What the next opening pays.
    std::vector<Asset<GiftNode>> currentRewardList;
    /// The labels of `currentRewardList` once `PayNow` has paid it.
    std::optional<std::vector<std::string>> paidLabels;
    float scale = 1;
    std::string desKey;
    bool isInHud = false;
    int waitToFlyCoins = 0;
    RewardScreens::TownBarLoan townBar;
};
