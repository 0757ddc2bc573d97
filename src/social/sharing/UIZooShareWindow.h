#pragma once

#include "social/sharing/UIShareWindow.h"

class UITweenMoveAnimation;

/// Shares a picture of the player's town. A bar over the town asks first; confirmed, the town camera takes the
/// picture with the game's logo laid over it, and a frame shows it with the share buttons. A child window of the
/// town screen, which fills in the texts.
class UIZooShareWindow : public UIShareWindow {
public:
    static void Describe(TypeBuilder<UIZooShareWindow>& type);

    void OpenWindow() override;
    /// Waits while the picture is taken, which has the window's canvas drawn by the town camera.
    void TryCloseWindowByEscapeButton() override;
    void OnOpenWindow() override;
    void OnCloseWindow() override;
    void OnShareButtonAction() override;

    virtual void OnSubmitButtonAction();
    virtual void OnDeclineButtonAction() { OnCloseWindow(); }
    virtual Routine ScreenShotCoroutine();

private:
    Ref<UITweenMoveAnimation> buttonsBlockTrans;
    Ref<UITweenMoveAnimation> logoBlockTrans;
    Ref<UITweenMoveAnimation> windowBlockTrans;
    int maxCameraSortOrder = 100;
    Ref<engine::Text> titleText;
    Ref<SceneObject> sharingButton;
    Ref<SceneObject> sharingToFacebookButton;
    bool capturing = false;
};
