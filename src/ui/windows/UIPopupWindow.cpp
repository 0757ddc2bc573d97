/*
 * Holds the opener's callback from the opening until the close and uses it to hand over the
 * result. Opening stores the callback before the window opens. A close with parameters reports
 * first and then runs the plain close, which drops the callback, so a later report finds none.
 */
#include "ui/windows/UIPopupWindow.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIPopupWindow, UIBaseWindow);

void UIPopupWindow::Describe(TypeBuilder<UIPopupWindow>& type)
{
    ENGINE_FIELDS(type, titleObj);
    ENGINE_METHODS(type, ShowWindowTitle, HideWindowTitle);
}

void UIPopupWindow::OpenPopup(PopupCallback callback, bool queue)
{
    _callback = std::move(callback);
    queue ? OpenWindowInQueue() : OpenWindow();
}

void UIPopupWindow::OpenPopup()
{
    // An empty callback stands in, so this opening takes the same path as the other, without the
    // queue.
    OpenPopup([](const PopupCallbackParameters&) {}, false);
}

void UIPopupWindow::CloseWindow()
{
    _callback = nullptr;
    UIBaseWindow::CloseWindow();
}

void UIPopupWindow::CloseWindow(PopupCallbackParameters parameters)
{
    if (!IsWindowVisible())
        return;
    Report(std::move(parameters));
    CloseWindow();
}

void UIPopupWindow::Report(PopupCallbackParameters parameters) const
{
    // A copy, because the callback may close or reopen the popup.
    if (const PopupCallback callback = _callback)
        callback(std::move(parameters));
}

void UIPopupWindow::TryCloseWindowByEscapeButton()
{
    if (!_preventEscape && IsWindowCompletelyOpen())
        CloseWindow({PopupCallbackType::Denied});
}

void UIPopupWindow::ShowWindowTitle()
{
    if (titleObj)
        titleObj->SetActive(true);
}

void UIPopupWindow::HideWindowTitle()
{
    if (titleObj)
        titleObj->SetActive(false);
}
