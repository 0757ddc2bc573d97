#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UIShowWatchAdsRewardsPopup;
class UIUpdater;

namespace engine {
class RectTransform;
class Slider;
class Toggle;
class TweenPlayer;
} // namespace engine

/// Pays a reward for each of five videos a day. A bar of five steps shows how many were watched today, each watched
/// video pays the reward of its step through the video rewards popup, and after the fifth the gift box at the bar's
/// end stays open until the next local day. A countdown tells when the next video may be watched, or when the day
/// ends.
class UIDailyRewardsWithWatchingAdsPopup : public UIBaseWindow {
public:
    static constexpr char NameId[] = "DailyRewardsWithWatchingAds";
    static constexpr int Steps = 5;
    static constexpr char PollName[] = "CheckAdReadyRoutine";
    static constexpr float PollSeconds = 25;

    static void Describe(TypeBuilder<UIDailyRewardsWithWatchingAdsPopup>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    void OnClickCloseButton() { CloseWindow(); }
    /// The result of a video of the watch button: true watched, false closed early.
    void ButtonGetTVActionCallback(bool flag);
    /// Pays the step without a video; no button leads here.
    void OnGetTVButtonClicked();
    void OnOpenRewardButtonClicked();
    void ButtonOpenRewardActionCallback(bool flag);
    void SwitchBubbleToReward2();
    void SwitchBubbleToReward5();
    void CheckWatchAd(bool enable);
    void UpdateGetCoinsTimes();
    void UpdateWatchAdCountDownText();
    void DisableFXOnHandler(bool disable);
    void ResetBubbles();
    /// Counts the coins of `rewardCoinAmount` into the town's counter; nothing starts it.
    Routine PlayCoinsFlyRoutine();

    int getCoinsTimes = 0;
    bool rewardIsOpened = false;
    Ref<UIUpdater> _countDownTimer;
    Ref<engine::Text> _countDownText;
    Ref<engine::Slider> barSlider;
    Ref<engine::Text> barValueText;
    /// The bar's value for 0 to 5 watched videos.
    std::vector<float> barSliderValue;
    /// The watch button, which carries the video button.
    Ref<SceneObject> getTVButton;
    std::vector<Ref<engine::Image>> getMarkOnRewards;
    int rewardCoinAmount = 70;
    Ref<SceneObject> coinHitEffect;
    std::vector<Ref<SceneObject>> rewardsList;
    std::vector<Ref<engine::Text>> coinTexts;
    Ref<engine::Image> coinTemplate;
    Ref<SceneObject> getCoinEffectContainer, coinsContainer;
    Ref<SceneObject> openRewardButton;
    Ref<engine::TweenPlayer> giftBox, light;
    Ref<SceneObject> particleOnGiftBox;
    engine::Curve coinEase;
    /// Where a tutorial's hole goes.
    Ref<engine::RectTransform> maskTransform;
    Ref<engine::Toggle> reward2, reward5;
    /// Its own pointer, which a tutorial hides.
    Ref<SceneObject> finger;
    Ref<engine::Text> rewardCoinsText;
    Ref<SceneObject> rewardCoinsContainer;
    Ref<engine::Button> closeButton;

private:
    void SetData();
    void ShowCountDown(bool shown);
    void ShowWatchButton(bool shown);
    void RestartCountDown();
    void TickCountDown();
    Routine CheckAdReadyRoutine();
    Routine AniAfterWatchingAds();
    static Ref<UIShowWatchAdsRewardsPopup> RewardsPopup();
    /// Pays the reward of the `watched`th video of the day through the rewards popup, which shows it when it opens.
    void PayStep(int watched);
    Routine ShowHandleLater();

    std::vector<engine::Tween> _startedTweens;
};
