/*
 * Puts up the Facebook cover window, hands the login to the scene loader, and takes the cover down
 * when the button is destroyed.
 */
#include "server/screens/FacebookLoginButton.h"

#include "engine/reflect/Describe.h"
#include "game/SceneLoader.h"
#include "server/screens/UIFacebookBackGround.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(FacebookLoginButton, Component);

void FacebookLoginButton::Describe(TypeBuilder<FacebookLoginButton>& type)
{
    ENGINE_METHODS(type, FacebookLogin);
}

void FacebookLoginButton::FacebookLogin()
{
    // The cover opens first, so it is already listening for the result when the login starts.
    UIFacebookBackGround::OpenUntilLoginResult();
    SceneLoader::Instance()->StartFacebook();
}

void FacebookLoginButton::OnDestroy()
{
    // The controller may already be gone by the time the button is destroyed.
    if (!UIMainController::HasInstance())
        return;
    if (const Ref<UIBaseWindow> background =
            UIMainController::Instance()->GetWindow(UIConstants::WINDOW_FACEBOOK_BACKGROUND))
        background->CloseWindow();
}
