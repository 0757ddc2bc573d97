#pragma once

#include "ui/windows/UIPopupWindow.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
} // namespace engine

class LocalizedTextStyleComponent;
class TextStyleBase;
class UIUpdater;

enum class SocialEventType { startournament, clantournament };

struct EventPreWarmPopupParameters {
    SocialEventType socialEventType{};
    bool isEnrolled = false;
};

/// Announces the star or the clan tournament with its art and countdown, and tells whether the player takes part
/// already or can enter the next one. It reports `Skip` from its close button and the back key, `Accepted` from the
/// attend button of an enrolled player and `PlayOn` from that of anyone else. Its automatic form fills a star, shows
/// the warm-up reward and then opens the star tournament.
class UIEventPreWarmPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "EventPreWarmPopup";
    /// The rewards popup of the automatic form.
    static constexpr char RewardsPopup[] = "ShowWatchAdsRewardsPopup";

    static void Describe(TypeBuilder<UIEventPreWarmPopup>& type);

    /// Fills the popup and opens it with the callback.
    void SetData(PopupCallback callback, EventPreWarmPopupParameters parameters, bool isAuto);
    using UIPopupWindow::OpenPopup;
    /// Opens it again with the callback of `SetData`.
    void OpenPopup() override;
    void OpenWindow() override;
    void OpenWindowInQueue() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;

    void OnSkipButtonClick();
    void OnAttendButtonClick(bool tryEnroll);
    void DisableButtons(bool disable);
    void UpdateStarTourCountDownIcon();
    void UpdateClanTourCountDownIcon();
    Routine CollectStarAnim();
    /// Pays the warm-up's reward now, so that it reaches the save with the tournament's opening; the warm-up then
    /// only shows it.
    void PayWarmUpReward();

    bool IsAuto() const { return isAuto; }
    bool IsEnrolled() const { return isEnrolled; }

private:
    void StartWarmUp();
    /// What follows the warm-up's reward: the star tournament's window.
    Action WarmUpRewardClosed();

    bool isAuto = false;
    bool isEnrolled = false;
    Ref<engine::Button> AcceptBtn, CloseBtn;
    Ref<engine::Slider> collectStarSlider;
    Ref<engine::Text> collectStarCountText;
    std::vector<std::string> AlreadyEnrolledDescriptionStr;
    Ref<engine::Text> _coundownText;
    Ref<UIUpdater> _tourTimeTimer;
    Ref<engine::Text> Description;
    std::vector<std::string> DescriptionStr;
    Ref<engine::Image> _panelBackgroundSp, _panelBannerSp, _titleSp;
    std::string Descriptionenroll;
    std::vector<Asset<engine::Sprite>> _panelBackground, _panelBanner, _EnrollSp, _title;
    std::vector<Asset<TextStyleBase>> textStyleArr;
    Ref<::LocalizedTextStyleComponent> LocalizedTextStyleComponent;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock;
    /// The next opening comes from the window queue.
    bool queuedOpening = false;
    /// The rewards popup holds the warm-up's reward, paid already.
    bool warmUpPaid = false;
};
