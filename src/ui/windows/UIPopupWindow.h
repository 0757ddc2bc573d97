#pragma once

#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIBaseWindow.h"

/// A window that tells its opener, at most once for each opening, how it was closed.
/// A subclass that declares an `OpenPopup` or `CloseWindow` keeps the other overloads with `using`.
class UIPopupWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UIPopupWindow>& type);

    virtual void OpenPopup(PopupCallback callback, bool queue);
    virtual void OpenPopup();
    /// Closes without a report.
    void CloseWindow() override;
    /// Reports `Denied`, but only once it is completely open.
    void TryCloseWindowByEscapeButton() override;

    void ShowWindowTitle();
    void HideWindowTitle();

protected:
    /// Reports while it is still visible, then closes. Does nothing once it is closing, so a double tap counts once.
    void CloseWindow(PopupCallbackParameters parameters);
    /// Calls the callback, if there is one, without closing.
    void Report(PopupCallbackParameters parameters) const;

    PopupCallback _callback;
    Ref<SceneObject> titleObj;
};
