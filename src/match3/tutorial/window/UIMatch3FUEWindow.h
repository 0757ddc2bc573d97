#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIBaseWindow.h"

class UITweenMoveAnimation;

namespace Match3Engine {

class UIFUEMaskController;

/// The window "Match3FUE": the dark overlay, the text and the pointers of a tutorial step.
class UIMatch3FUEWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIMatch3FUEWindow>& type);

    /// Removes the pointers that are there.
    void OpenWindow() override;
    void CloseWindow() override;
    /// Lifts the helper over the overlay until the window closes.
    void SetNPCFrame();
    /// Only reports the closing, and forgets who listened; the step then closes the window.
    void CloseWindowButtonAction();
    void CloseWindowByButton() { CloseWindowButtonAction(); }
    /// Ends the running tutorial and unlocks the input.
    void SkipFUE();
    void NeverShowAgain();
    void ClearFUEAdditionObj() { root->DestroyChildren(); }
    void ShowTextBox(const std::string& localizationTextKey);
    void HideTextBox() { textPanel->SetActive(false); }
    /// Shows the speech at a place of the step's, where it stays unless it would hide what the step shows: then it
    /// moves up or down as little as it can. The step lays out its hole and pointers in the same frame.
    void PlaceSpeech(Vec2 place);

    Vec3 fixedTopPos{0}, fixedBottomPos{0};
    Ref<SceneObject> textPanel;
    /// Holds the pointers.
    Ref<SceneObject> root;
    /// The pointer of a step that brings none.
    Ref<SceneObject> dir;
    Ref<UIFUEMaskController> mask;
    Ref<SceneObject> BackgroundAsButton, ButtonNeverShowAgain;
    /// Shown in the steps that only explain.
    Ref<SceneObject> closeButton;
    Ref<UITweenMoveAnimation> tween;
    Event<> onClose;

private:
    void ReturnNPCFrame();
    /// Puts the popups that are up back above this window.
    void KeepPopupsOnTop();
    /// Once the frame's layout is done, the hole and the pointers stand where they will be shown.
    Routine KeepSpeechClearRoutine();
    void KeepSpeechClear();
    void SetSpeechPosition(Vec2 place);
    /// A new screen size moves the helper's place in the HUD, so the helper goes back there and is lifted again.
    void OnScreenResized();
    Routine LiftAgainRoutine();

    Ref<engine::Text> textElement;
    Ref<SceneObject> liftedFrame;
    /// Where the helper sits in the HUD, to put it back exactly there.
    Vec3 liftedLocalPosition{0}, liftedLocalScale{1};
    bool liftPending = false;
    /// Where the step put the speech.
    Vec2 speechPlace{0};
};

} // namespace Match3Engine
