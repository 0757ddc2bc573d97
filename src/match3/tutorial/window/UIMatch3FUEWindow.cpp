#include "match3/tutorial/window/UIMatch3FUEWindow.h"

#include "content/localization/Language.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match3/input/ControlAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(UIMatch3FUEWindow, UIBaseWindow);

void UIMatch3FUEWindow::Describe(TypeBuilder<UIMatch3FUEWindow>& type)
{
    ENGINE_FIELDS(type, fixedTopPos, fixedBottomPos);
    ENGINE_REQUIRED(type, textPanel, textElement, root, dir, mask, BackgroundAsButton, ButtonNeverShowAgain,
                    closeButton, tween);
    ENGINE_METHODS(type, CloseWindowByButton, NeverShowAgain);
}

void UIMatch3FUEWindow::OpenWindow()
{
    CancelCalls("CloseWindow");
    UIBaseWindow::OpenWindow();
    ClearFUEAdditionObj();
    SetNPCFrame();
}

void UIMatch3FUEWindow::CloseWindow()
{
    liftPending = false;
    ReturnNPCFrame();
    // Neither may cover the board in a later step.
    BackgroundAsButton->SetActive(false);
    mask->Fade(0, 0);
    UIBaseWindow::CloseWindow();
    onClose.Raise();
}

void UIMatch3FUEWindow::SetNPCFrame()
{
    const auto hud = HUDController::Instance();
    if (!hud)
        return;
    liftedFrame = hud->NPCFrameContainer;
    if (liftedFrame->Parent() != mask->Owner()) {
        liftedLocalPosition = liftedFrame->LocalPosition();
        liftedLocalScale = liftedFrame->LocalScale();
    }
    liftedFrame->SetParent(mask->Owner());
    RectTransform& screen = RectTransform::Of(Owner());
    screen.onResized.Remove(this, &UIMatch3FUEWindow::OnScreenResized);
    screen.onResized.Add(this, &UIMatch3FUEWindow::OnScreenResized);
}

void UIMatch3FUEWindow::ReturnNPCFrame()
{
    RectTransform::Of(Owner()).onResized.Remove(this, &UIMatch3FUEWindow::OnScreenResized);
    const Ref<SceneObject> frame = std::exchange(liftedFrame, {});
    if (!frame)
        return;
    // This window outlives the level, and the level's helper must not.
    const auto hud = HUDController::Instance();
    if (hud && hud->NPCFrameContainerParent) {
        frame->SetParent(hud->NPCFrameContainerParent);
        frame->SetLocalPosition(liftedLocalPosition);
        frame->SetLocalScale(liftedLocalScale);
    } else {
        Destroy(frame);
    }
}

void UIMatch3FUEWindow::OnScreenResized()
{
    if (!liftedFrame)
        return;
    ReturnNPCFrame();
    liftPending = true;
    StartRoutine(LiftAgainRoutine());
}

Routine UIMatch3FUEWindow::LiftAgainRoutine()
{
    // The HUD takes its new layout in the frame of the change.
    co_await NextFrame();
    if (std::exchange(liftPending, false))
        SetNPCFrame();
}

void UIMatch3FUEWindow::CloseWindowButtonAction()
{
    onClose.Raise();
    onClose.Clear();
}

void UIMatch3FUEWindow::SkipFUE()
{
    SessionAssistant::main->StopFUE();
    FUEController::skip = true;
    CloseWindowButtonAction();
    ClearFUEAdditionObj();
    CloseWindow();
    ControlAssistant::UnlockAllInput();
}

void UIMatch3FUEWindow::NeverShowAgain()
{
    KeyValueStore::SetInt("NeverShowAgain", 1);
    KeyValueStore::Save();
    SkipFUE();
}

void UIMatch3FUEWindow::ShowTextBox(const std::string& localizationTextKey)
{
    textPanel->SetActive(true);
    textElement->SetText(Language::Get(localizationTextKey, "FUE"));
}

} // namespace Match3Engine
