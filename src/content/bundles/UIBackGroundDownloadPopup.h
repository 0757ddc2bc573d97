#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Shows how far the town's background download has come, and lets the player start one.
class UIBackGroundDownloadPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "BackGroundDownloadPopup";

    static void Describe(TypeBuilder<UIBackGroundDownloadPopup>& type);

    using UIPopupWindow::OpenPopup;
    /// A forced download has no close button.
    void OpenPopup(bool forceDownload);
    void OpenPopup() override;
    void CloseWindow() override;
    void Update() override;

    void OnProgressValueChanged(float progress);
    void OnBtnStartClick();
    void OnBtnPauseClick() { UpdateButtonState(false); }

private:
    void UpdateButtonState(bool loading);

    Ref<SceneObject> BtnStart;
    Ref<SceneObject> BtnPause;
    Ref<SceneObject> BtnClose;
    Ref<engine::Slider> progressbar;
    Ref<engine::Text> progressText;
    Ref<engine::Text> progressTotalProgress;
    Ref<engine::Text> progressSubProgress;
    bool isOpen = false;
    int totalcount = 1;
};
