#pragma once

#include "events/daily/UIDailyBonusGiftBox.h"
#include "player/popups/RewardScreens.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class UIBaseGift;
class WeightedGiftNode;

/// Drops a gift box, opens it on a tap and shows what was inside. It is the only payer of a box: the gifts are granted
/// as they come out, or else when it closes.
class UIOpenGiftBoxPopup : public UIPopupWindow {
public:
    using Gift = Asset<WeightedGiftNode>;

    static constexpr char NameId[] = "OpenGiftBoxPopup";

    static void Describe(TypeBuilder<UIOpenGiftBoxPopup>& type);

    /// Call it before each opening. `enableX2` offers a doubled opening for a video.
    void SetData(UIDailyBonusGiftBox::GiftBoxConfigure boxConfigure, std::vector<Gift> nodes, Action callback,
                 bool hideGameUI, bool enableX2);
    /// Runs when the box pays, before the save that keeps the payment; call it after `SetData`.
    void SetOnGranted(Action onGranted) { m_OnGranted = std::move(onGranted); }
    void OpenWindow() override;
    void CloseWindow() override;
    void OnApplicationQuit() override;
    void OnClickOpenBoxButton();
    void ButtonChestAdx2AdvertisementActionCallback(bool watched);
    void OnClickSpeedUpButton(bool isSpeedUp);
    void OnClickClosedButton();
    /// Has the guide say this once the box has dropped.
    void SetWizData(const std::string& text);
    void setBannerHide();
    void Update() override;

    /// Whether the player is done with the box that was prepared last.
    static inline bool close = false;

private:
    enum class Phase { Idle, Shut, Opening, Revealed, Leaving };

    GiftBoxSize Size() const;
    std::string BoxAnimation(const char* step) const;
    void ResetBanner();
    void ChooseGuideText();
    void ShowGuide();
    void HideGuide();
    void ClearGifts();
    Routine DropRoutine();
    Routine PlayAfterOpenEffect();
    bool IsShown(const WeightedGiftNode& node) const;
    void DrawCounts();
    void GrantGifts();
    Routine ShowGiftFlyFromBoxRoutine();
    Routine ShowGiftRoutine(Gift node, int shown, Vec3 home);
    void CollectCoins(int coins);
    void Decorate(UIBaseGift& item, const WeightedGiftNode& node, int shown);
    Routine PlayGiftBoxCoinsFlyRoutine();
    void RestoreTownScreen() const;

    Phase phase = Phase::Idle;
    float preSpeed = 1;
    bool _hideGameUI = false;
    std::vector<Gift> currentWeightedGiftNodesLists;
    /// The number that each gift shows, and is paid, in this opening; drawn once, when the gifts are paid.
    std::vector<int> shownCounts;
    UIDailyBonusGiftBox::GiftBoxConfigure currentboxConfigure;
    bool fxFollowing = false;
    bool buttonX2IsClicked = false;
    /// Whether this opening's gifts have been paid.
    bool granted = false;
    bool enableButtonx2 = false;
    bool showWizFlag = false;
    int waitToFlyCoins = 0;
    RewardScreens::TownBarLoan townBar;
    /// The one item that all coin gifts add up in.
    Ref<UIBaseGift> coinItem;
    Action m_CloseWindowCallback;
    Action m_OnGranted;

    Ref<engine::Text> boxTitle, WizText;
    Ref<engine::Image> BannerSr;
    std::vector<Asset<engine::Sprite>> BannerSp;
    Ref<engine::Skeleton> box, guide;
    Ref<SceneObject> WizBubbleFrame, BoneFollower, ItemRoot, scrapImageTrans;
    Ref<engine::CanvasGroup> BlackCarpet;
    std::vector<Ref<SceneObject>> giftrootPos;
    Ref<engine::ClipPlayer> _animationController;
    Ref<SceneObject> fxBoxFall, fxBoxOpen, BoosterScrapFX, UnlimitedLiveScrapFX, scrapFragmentFX, coinHitEffect;
    std::vector<Ref<SceneObject>> fxBoxAfterOpen, TimedScrapFX;
    Ref<SceneObject> bottomContainer, openBtnPanel, x2BtnPanel, buttonx2OnX2Panel, openButtonOnx2Panel;
    Ref<SceneObject> closeButton, noThanksButton, speedUpPanel, textContainer, popupDes;
};
