/*
 * Takes a picture of the town and offers it for sharing, in two stages. Opening shows a
 * confirmation bar; submitting it starts a routine that lends the main UI canvas to a camera,
 * awaits the capture, puts the canvas back and brings in the frame with the result. `capturing`
 * covers the wait, while the canvas is changed. Declining and the escape button both end in
 * OnCloseWindow, which also brings back the town's HUD.
 */
#include "social/sharing/UIZooShareWindow.h"

#include "analytics/AnalyticsController.h"
#include "analytics/TrackData.h"
#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "social/sharing/SharingManager.h"
#include "town/map/CameraController.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIZooShareWindow, UIShareWindow);

namespace {

constexpr char ShutterSound[] = "camera_shutter";

} // namespace

void UIZooShareWindow::Describe(TypeBuilder<UIZooShareWindow>& type)
{
    ENGINE_REQUIRED(type, buttonsBlockTrans, logoBlockTrans, windowBlockTrans, sharingButton, sharingToFacebookButton);
    ENGINE_FIELDS(type, maxCameraSortOrder, titleText);
    ENGINE_METHODS(type, OnSubmitButtonAction, OnDeclineButtonAction, TryCloseWindowByEscapeButton);
}

void UIZooShareWindow::OpenWindow()
{
    UIShareWindow::OpenWindow();
    OnOpenWindow();
    const GameSettings::SharingInfo& sharing = ResourceManager::GetGameSettings()->sharingSettings;
    sharingButton->SetActive(sharing.enableShare);
    sharingToFacebookButton->SetActive(sharing.enableFBShare);
}

void UIZooShareWindow::OnOpenWindow()
{
    // The capture routine switches this object off, so without this line a second opening would
    // have no bar.
    buttonsBlockTrans->Owner()->SetActive(true);
    buttonsBlockTrans->ShowElement(UIAnimationMode::Immediate);
}

void UIZooShareWindow::TryCloseWindowByEscapeButton()
{
    // Closing now would call the HUD back while the picture is being taken. A press during the
    // capture is dropped, not remembered.
    if (!capturing)
        OnCloseWindow();
}

void UIZooShareWindow::OnSubmitButtonAction()
{
    buttonsBlockTrans->HideElement(UIAnimationMode::Immediate);
    StartRoutine(ScreenShotCoroutine());
}

Routine UIZooShareWindow::ScreenShotCoroutine()
{
    // Shown without animation, so that the logo is fully in place when the capture starts.
    logoBlockTrans->ShowElement(UIAnimationMode::Immediate);
    buttonsBlockTrans->HideElement(UIAnimationMode::Immediate);
    buttonsBlockTrans->Owner()->SetActive(false);
    // The window's canvas is drawn by the town camera meanwhile, so that the logo lands in the picture.
    const Ref<Canvas> canvas = UIMainController::Instance()->GetComponent<Canvas>();
    const auto town = CameraController::Instance();
    // The canvas and the capture must use the same camera, or the logo would be missing from the
    // picture.
    const Ref<Camera> camera = town && town->MainCamera() ? town->MainCamera() : Camera::Main();
    // The canvas belongs to the main controller, not to this window, so its settings are kept here
    // and put back after the capture.
    const CanvasMode mode = canvas->Mode();
    const Ref<Camera> canvasCamera = canvas->WorldCamera();
    const int order = canvas->SortingOrder();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(maxCameraSortOrder);
    capturing = true;
    onCaptureScreenShot.Raise();
    const Ref<UIZooShareWindow> self(this);
    co_await SharingManager::Instance()->GetScreenShot(path, camera, true, [self](std::shared_ptr<Sprite> picture) {
        if (self)
            self->texture = std::move(picture);
    });
    PlayUiSound(ShutterSound);
    canvas->SetMode(mode);
    canvas->SetWorldCamera(canvasCamera);
    canvas->SetSortingOrder(order);
    capturing = false;
    ShowTexture();
    logoBlockTrans->HideElement(UIAnimationMode::Immediate);
    windowBlockTrans->ShowElement();
}

void UIZooShareWindow::OnShareButtonAction()
{
    // The event below follows whatever the outcome of the sharing, which is not looked at.
    UIShareWindow::OnShareButtonAction();
    AnalyticsController::TrackShare({.type = "app", .screenSource = "game_ui", .triggeredBy = "user", .url = ""});
}

void UIZooShareWindow::OnCloseWindow()
{
    // All three blocks are hidden whichever stage the window is in, so this serves both before and
    // after the picture.
    logoBlockTrans->HideElement();
    buttonsBlockTrans->HideElement(UIAnimationMode::Immediate);
    windowBlockTrans->HideElement();
    SwitchWindow("");
    // The town screen hid its HUD for the picture; it comes back with the town.
    if (const auto controller = GameController::Instance(); controller && controller->GameUI)
        controller->GameUI->ShowHUD(false);
}
