#pragma once

#include "ui/windows/UIBaseWindow.h"

/// Covers the game while Facebook's login dialog is open, and closes with its result.
class UIFacebookBackGround : public UIBaseWindow {
public:
    /// Empty if there is no such window.
    static Ref<UIFacebookBackGround> OpenUntilLoginResult();

    void OpenWindow() override;
    void CloseWindow() override;
    void CloseFbNativeLoginWindowCallBack(bool result);

    /// Runs once the window has faded in.
    Action OpenCallBack;

private:
    Routine CallBackWhenOpen();
};
