#pragma once

#include "engine/tween/Tween.h"
#include "player/popups/RewardScreens.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

class PlayerAvatarUI;
class ScreenshotShare;
class UICurrencyItem;

/// The kinds of achievement card; each indexes the card's pictures and placements.
ENGINE_ENUM(SysShareType, FromSettings = 0, CommonShare = 1, NewHighCoins = 2, ChainWin = 3, Milestone = 4,
            TryTenTimes = 5, GotFirstPlace = 6);

/// Where the logo stands on one kind of card.
struct shareTransform {
    static void Describe(engine::TypeBuilder<shareTransform>& type);

    float sizeData = 1;
    float posx = 0;
    float posy = 0;
};

/// A card about an achievement, with a picture of it and a text for the share sheet. The screen is captured as the
/// card opens; sharing it closes the card, and for most kinds pays 100 coins, which fly to the coin counter.
class UISysSharePopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "SysSharePopup";
    static constexpr int RewardCoins = 100;
    /// Remembers the highest level at the last opening.
    static constexpr char LastShareLevelKey[] = "LastSysShareLevel";

    static void Describe(TypeBuilder<UISysSharePopup>& type);

    void SetData(SysShareType shareType, int digit, int level);
    void SetCallback(Action onClosed) { callback = std::move(onClosed); }
    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    /// Tells the opener once, then closes.
    void CloseWindow() override;
    void OnClickShareButton();
    virtual void OnShareCallback();
    void DisableAllText();
    /// A card of a random kind, for developers.
    void DebugME();
    void DebugShareCallBack() { OnShareCallback(); }

    SysShareType CurrentShareType() const { return currentShareType; }
    bool PaysCoins() const { return RewardCoinsFlag; }

protected:
    void CreateWindow() override;

private:
    Routine PlayAnimationsRoutine();
    Routine CaptureWhenOpen();
    void InitScreenShot() {}
    void ShowKindTexts(SysShareType shareType, int digit, int level);
    Ref<UICurrencyItem> RevealCoinCounter();
    void HideCoinPanel();
    /// Credits the reward of a share and saves, at most once for each share.
    void PayOwedCoins();

    bool RewardCoinsFlag = false;
    bool isAnimationPlayed = false;
    bool coinsOwed = false;
    RewardScreens::TownBarLoan townBar;
    /// The share sheet is showing.
    bool isSharing = false;
    std::vector<engine::Tween> _startedTweens;
    Ref<engine::Text> rewardCoinsText;
    Ref<engine::CanvasGroup> rewardCoinsContainer;
    Ref<SceneObject> rewardCoinsTemplate;
    Ref<SceneObject> coinHitEffect;
    int levelid = 0;
    std::vector<Asset<engine::Sprite>> screenImg;
    Ref<SceneObject> shareLogo;
    std::vector<shareTransform> shareLogoTransform;
    Ref<engine::Image> spRenderer;
    std::vector<Ref<SceneObject>> screenAvatarPos;
    Ref<PlayerAvatarUI> avatarUI;
    SysShareType currentShareType = SysShareType::FromSettings;
    Ref<engine::Text> playwithmedesc;
    Ref<engine::Text> CommonShareScore;
    Ref<engine::Text> CommonShareLevel;
    Ref<engine::Text> HighCoinDigit;
    Ref<engine::Text> ChainWinDesc;
    Ref<engine::Text> ChainWinLevels;
    Ref<SceneObject> ChainWinObj;
    Ref<engine::Text> MilestoneDesc;
    Ref<engine::Text> MilestoneLevelA;
    Ref<engine::Text> MilestoneLevelB;
    Ref<engine::Text> TryTimesDigit;
    Ref<ScreenshotShare> screenShot;
    Action callback;
};
