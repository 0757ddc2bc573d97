#include "match3/tutorial/actions/FUEAction.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "match3/tutorial/FUEController.h"
#include "match3/tutorial/actions/SceneSlot.h"
#include "match3/tutorial/window/AdditionalItem.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUEAction, Node);

UIMatch3FUEWindow& FUEAction::Window()
{
    return *FUEController::fueInProgress->popup;
}

Wait FUEAction::BoardAtRest()
{
    return Until([] { return SessionAssistant::main->CanIFinish(); });
}

void FUEAction::SetAllColliders(bool state)
{
    for (const Ref<Slot>& slot : FieldAssistant::main->allSlots)
        SceneSlot(slot).SetTouchable(state);
}

void FUEAction::SetSceneBeforAction()
{
    SetAllColliders(false);
    if (FUEController::fueInProgress && FUEController::fueInProgress->popup)
        Window().dir->SetActive(true);
    SessionAssistant::main->showHint = false;
    HUDController::DisableButtons(true);
}

Routine FUEAction::SetSceneDefault(float delay)
{
    for (const Ref<AdditionalItem>& item : std::exchange(additionalItems, {}))
        if (item)
            item->DestroyItem();
    HidePopup(delay);
    HideMask(delay);
    if (delay > 0)
        co_await Seconds(delay);
    AnimationAssistant::main->SwapChecker = {};
    SessionAssistant::main->showHint = true;
    SetAllColliders(true);
    HUDController::EnableButtons();
}

void FUEAction::Abandon()
{
    additionalItems.clear();
    matching.Release();
    playSuspended = boardStopped = false;
    if (AnimationAssistant::main)
        AnimationAssistant::main->SwapChecker = {};
}

void FUEAction::ShowPopup(Vec2 showPos, Vec2 /*hidePos*/, const std::string& textKey, bool fixedPos)
{
    if (!FUEController::fueInProgress->popup)
        return;
    UIMatch3FUEWindow& window = Window();
    window.OpenWindow();
    window.textPanel->SetAsLastSibling();
    window.closeButton->SetActive(dynamic_cast<FUEWaitUntilClickCondition*>(&GetActionFinishCondition()));

    // The panel appears in place, without travelling.
    const Vec2 place = !fixedPos ? showPos : Vec2(showPos.y > 0 ? window.fixedTopPos : window.fixedBottomPos);
    window.PlaceSpeech(place);
    UITweenMoveAnimation& move = *window.tween;
    move.duration = 0;
    move.isElementShown = false;
    move.ShowElement();

    textKey.empty() ? window.HideTextBox() : window.ShowTextBox(textKey);
}

void FUEAction::ShowMask(const FUEMaskProperties& data, Vec2 position, float fromOpacity, float toOpacity,
                         float fromScale, float toScale, float duration)
{
    constexpr float FullDarkness = 0.5f;
    UIFUEMaskController& mask = *FUEController::fueInProgress->mask;
    mask.maskProperties = data.Copy();
    if (!data.isOn)
        return;
    mask.maskProperties.position = position;
    mask.SetProperties();
    mask.SetOpacity(fromOpacity * FullDarkness);
    mask.Fade(toOpacity * FullDarkness, duration);
    const Vec2 factor = data.additionalScale == Vec2(0) ? Vec2(1) : data.additionalScale;
    mask.Resize(fromScale * factor.x, toScale * factor.y, duration);
}

void FUEAction::HidePopup(float delay)
{
    UIMatch3FUEWindow& window = Window();
    window.tween->HideElement();
    window.CallLater(delay, [&window] { window.CloseWindow(); }, "CloseWindow");
}

void FUEAction::HideMask(float delay)
{
    FUEController::fueInProgress->mask->Fade(0, delay);
}

void FUEAction::ShowAdditionalItems()
{
    const auto* data = dynamic_cast<const FUEWithAdditionalItemsStepData*>(&GetActionData());
    if (!data)
        return;
    additionalItems.clear();
    Window().dir->SetActive(data->additionalItems.empty());
    for (const Ref<AdditionalItem>& item : data->additionalItems)
        additionalItems.push_back(item->CreateItem(Window().root));
}

void FUEAction::ShowText(size_t place)
{
    const FUEBaseStepData& data = GetActionData();
    ShowPopup(data.popupShownPositions.at(place), data.popupHidePositions, data.popupTextKey, false);
}

void FUEAction::CloseInOn(Vec2 point, const FUEMaskProperties& shape, float fromOpacity)
{
    const float scale = GetActionData().GetScale();
    ShowMask(shape, point, fromOpacity, 1, 2 * scale, scale, MaskSeconds);
}

void FUEAction::Highlight(Vec2 point, float fromOpacity)
{
    ShowText();
    CloseInOn(point, GetActionData().maskProperties, fromOpacity);
    ShowAdditionalItems();
}

void FUEAction::OfferBackgroundButton()
{
    if (GetActionData().bgAsButton)
        Window().BackgroundAsButton->SetActive(true);
}

Routine FUEAction::FreeMoves(int count)
{
    if (count <= 0)
        co_return;
    SetAllColliders(true);
    SessionAssistant::main->showHint = true;
    co_await FUEWaitUntilMoveCondition::MovesSpent(count);
    SessionAssistant::main->showHint = false;
    SetAllColliders(false);
}

void FUEAction::HoldMatching()
{
    matching = BusyHold(Busy::matching);
    Window().onClose.Add(this, &FUEAction::onCLick);
}

void FUEAction::SuspendPlay()
{
    playSuspended = true;
    SessionAssistant::main->isPlaying = false;
    Window().onClose.Add(this, &FUEAction::onCLick);
}

void FUEAction::StopBoard()
{
    HUDController::DisableButtons(true);
    SetAllColliders(false);
    boardStopped = true;
    SuspendPlay();
    HoldMatching();
}

void FUEAction::onCLick()
{
    Window().onClose.RemoveAll(this);
    matching.Release();
    if (std::exchange(playSuspended, false))
        SessionAssistant::main->isPlaying = true;
    if (std::exchange(boardStopped, false)) {
        SetAllColliders(true);
        HUDController::EnableButtons();
    }
}

} // namespace Match3Engine
