#include "match3/tutorial/window/UIMatch3FUEWindow.h"

#include "content/localization/Language.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Describe.h"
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
    ReturnNPCFrame();
    // Neither may cover the board in a later step.
    BackgroundAsButton->SetActive(false);
    mask->Fade(0, 0);
    UIBaseWindow::CloseWindow();
    onClose.Raise();
}

void UIMatch3FUEWindow::SetNPCFrame()
{
    if (const auto hud = HUDController::Instance()) {
        liftedFrame = hud->NPCFrameContainer;
        liftedFrame->SetParent(mask->Owner());
    }
}

void UIMatch3FUEWindow::ReturnNPCFrame()
{
    const Ref<SceneObject> frame = std::exchange(liftedFrame, {});
    if (!frame)
        return;
    // This window outlives the level, and the level's helper must not.
    const auto hud = HUDController::Instance();
    if (hud && hud->NPCFrameContainerParent)
        frame->SetParent(hud->NPCFrameContainerParent);
    else
        Destroy(frame);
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
