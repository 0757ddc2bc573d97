#pragma once

#include "audio/AudioClipType.h"
#include "player/popups/RewardScreens.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class BaseReward;
class TweenTools;
class UIBaseGift;

ENGINE_ENUM(OpenBoxTitleType, thankyou, reward, congratulation, jackpot);
ENGINE_ENUM(GiftBoxSpineType, BrownBoxSpine, PinkBoxSpine, BlueBoxSpine, PurpleBoxSpine, RedBoxSpine, None);

/// Opens a chest, lays out its rewards and, on a tap, flies them to where they belong. Its opener pays them.
class UIShowGetAwardPopup : public UIPopupWindow {
public:
    using Reward = std::shared_ptr<BaseReward>;

    static constexpr char NameId[] = "ShowGetAwardPopup";

    static void Describe(TypeBuilder<UIShowGetAwardPopup>& type);

    /// `callback` runs exactly once: on closing, or when the next `SetData` comes first. With `paidBefore` the
    /// opener has paid the coins already, and the counter counts up to the balance rather than past it.
    void SetData(std::vector<Reward> listBaseReward, OpenBoxTitleType titleType, GiftBoxSpineType boxType,
                 AudioClipType clipType, Action callback, const std::string& hintTextsStr = "", bool SnapOpen = false,
                 bool paidBefore = false);
    void OpenWindow() override;
    void CloseWindow() override;
    /// The tap that sends the rewards off.
    void CloseWindowAction();
    void ShowItemNextAfterRewardAnim();
    void OnDoBoxFadeOutAnim() { boxFadingOut = true; }
    void Update() override;

private:
    struct ShownReward {
        Reward reward;
        Ref<SceneObject> object;
    };

    Ref<TweenTools> TitleTool() const;
    void RunCallback();
    void ClearRewards();
    void PlayChest();
    void StartShowing();
    void ShowCurrentReward();
    bool Place(const Reward& reward);
    void FlyRewards();
    void FlyTool(const ShownReward& shown);
    /// The counter that the coins fly to, brought into view.
    Ref<UICurrencyItem> RevealTargetCounter();
    Routine CoinsFlyToCoinIconRoutine(int count);

    std::vector<Reward> listReward;
    std::vector<ShownReward> shownRewards;
    Ref<UIBaseGift> uiBaseGiftCoin;
    int showRewardIndex = 0;
    int posIndex = 0;
    bool isCanHideWindow = false;
    GiftBoxSpineType _giftboxType{};
    OpenBoxTitleType _titleType{};
    AudioClipType _clipType{};
    bool _needShowBoxAnim = false;
    bool snapOpen = false;
    bool coinsPaidBefore = false;
    float snapDeltaTime = 0.4f;
    bool fxFollowing = false;
    bool boxFadingOut = false;
    std::string boneToFindString = "box0";
    Action m_CloseWindowCallback;
    RewardScreens::TownBarLoan townBar;
    /// Rises with each `SetData` and close, so that a fade that outlasts its opening leads to nothing.
    int opening = 0;

    Ref<TweenTools> titleDotween, GiftTitleDotween, CongratulationTitleDotween, jackpotDotween, AwardItemDotween;
    Ref<SceneObject> titleContainer, titlePosOrigin, titlePosTarget, thankyouTitle, showItemAnim;
    Ref<engine::Text> HintText;
    Ref<engine::Skeleton> chest;
    std::vector<Ref<SceneObject>> boxPS, ItemPosArray;
    Ref<SceneObject> BoneFollower, ItemRoot, CoinItemRoot, OtherPosRoot, TapToContinue, coinHitEffect;
};
