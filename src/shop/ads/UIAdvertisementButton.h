#pragma once

#include "core/Basics.h"
#include "shop/ads/PlayType.h"

namespace engine {
class Button;
}

/// Offers the rewarded video of one placement on a button: shows or enables the button only while the placement's
/// offer is open and a video is ready, looks again a while later when none is, plays the video on a click and hands
/// its result to the window that owns the placement.
class UIAdvertisementButton : public Component {
public:
    static constexpr char PollName[] = "CheckAdReadyRoutine";
    static constexpr float PollSeconds = 5;

    static void Describe(TypeBuilder<UIAdvertisementButton>& type);

    /// Shows or hides the button by the offer; with `enableChecking` it may start a readiness poll.
    void ActivateButton(bool enableChecking);
    /// Shows the button when watches are left and a video is ready, whoever the player is.
    void interactiveButton();
    /// Like `ActivateButton`, with the button's interactable state instead of its visibility.
    void ActivateButtonFromLevelComplete(bool enable);

    void OnShowButtonClick();
    /// `callback` runs once the failed-to-get-a-video popup closes, when no video was ready.
    void OnShowButtonClick(const std::string& placement, Action callback);
    void OnShowButtonClickFromLevelComplete(const std::string& placement);

    void OnCompleteVideo(PlayType p);
    void OnCompleteVideoRandomRewardsOnMapScene(PlayType p);
    void OnCompleteVideoRefreshQuestOnMapScene(PlayType p);
    void OnRewardVideoStatusInterruptedCallback(PlayType p);
    void UnRegisterOnRewardComplete();

    void OnDisable() override { UnRegisterOnRewardComplete(); }

    PlayType playType = PlayType::OnScene;
    Ref<engine::Button> button;

private:
    /// Which state the gate sets.
    enum class Face { Visible, Interactable };

    void Activate(bool enableChecking, Face face);
    void SetFace(Face face, bool on) const;
    Routine CheckAdReadyRoutine() { return Poll(Face::Visible); }
    Routine CheckAdReadyRoutineFromLevelComplete() { return Poll(Face::Interactable); }
    /// Asks for a video, and after a while tests the button again without a further poll.
    Routine Poll(Face face);
    void Subscribe(bool completeHandler);
    void UnsubscribeAll();
    void OpenFailurePopup(Action onClosed);
    /// Hands a video's end to the window that owns its placement: watched to the end, or closed early.
    void Route(PlayType p, bool success) const;
    void OpenBoosterPopupAfterVideo() const;

    Action _callback;
    /// This button's poll set the manager's request flag, and must clear it when it ends early.
    bool pollHoldsRequest = false;
};
