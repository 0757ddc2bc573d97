/*
 * Keeps a cover window open from the start of a Facebook login to its result. OpenWindow
 * subscribes to the login result, and CloseWindow ends that subscription however the window is
 * closed.
 */
#include "server/screens/UIFacebookBackGround.h"

#include "engine/reflect/Describe.h"
#include "server/facebook/FacebookActions.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIFacebookBackGround, UIBaseWindow);

Ref<UIFacebookBackGround> UIFacebookBackGround::OpenUntilLoginResult()
{
    const auto window =
        UIMainController::Instance()->GetWindow<UIFacebookBackGround>(UIConstants::WINDOW_FACEBOOK_BACKGROUND);
    if (window)
        window->OpenWindow();
    return window;
}

void UIFacebookBackGround::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    FacebookActions::OnFbLoginCallback.Add(this, &UIFacebookBackGround::CloseFbNativeLoginWindowCallBack);
    StartRoutine(CallBackWhenOpen());
}

void UIFacebookBackGround::CloseWindow()
{
    // Unsubscribing first means that a result arriving later does not close the window a second
    // time.
    FacebookActions::OnFbLoginCallback.RemoveAll(this);
    UIBaseWindow::CloseWindow();
}

// The result is ignored: a failed login must uncover the game just as a successful one does.
void UIFacebookBackGround::CloseFbNativeLoginWindowCallBack(bool)
{
    engine::Log("Facebook close");
    CloseWindow();
}

Routine UIFacebookBackGround::CallBackWhenOpen()
{
    constexpr double FadeSeconds = 0.23;
    co_await engine::Seconds(FadeSeconds);
    // The callback is optional and is read after the wait, so it can still be set just after
    // opening.
    if (OpenCallBack)
        OpenCallBack();
}
