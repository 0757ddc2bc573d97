#include "match3/tutorial/FUEController.h"

#include "analytics/AnalyticsController.h"
#include "engine/reflect/Describe.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldCamera.h"
#include "match3/session/SessionAssistant.h"
#include "match3/tutorial/FUESettings.h"
#include "match3/tutorial/actions/FUEMatchSlotsAction.h"
#include "match3/tutorial/window/UIFUEMaskController.h"
#include "match3/tutorial/window/UIMatch3FUEWindow.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {
namespace {

constexpr float RestoreSeconds = 0.1f;

Ref<UIMatch3FUEWindow> FindWindow()
{
    return UIMainController::Instance()->GetWindow<UIMatch3FUEWindow>(UIConstants::POPUP_MATCH3_FUE);
}

FUEData& Completed()
{
    return StorageController::Instance()->Data().fueData;
}

} // namespace

ENGINE_TYPE_NAMED(FUEController, Component, "Match3FUEController");

void FUEController::StartTutor(const std::string& key, Asset<FUEMechanic> fueMechanic, bool shouldRepeatFUE,
                               Action onEnd)
{
    Abandon();
    callback = std::move(onEnd);
    popup = FindWindow();
    if (popup)
        mask = popup->mask;
    fueInProgress = nullptr;
    currentFUE = key;
    if (!popup || (Completed().IsFueCompleted(key) && !shouldRepeatFUE)) {
        if (callback)
            std::exchange(callback, {})();
        return;
    }
    fueInProgress = this;
    StartRoutine(TutorRoutine(std::move(fueMechanic)));
}

Routine FUEController::TutorRoutine(Asset<FUEMechanic> fueMechanic)
{
    skip = false;
    // The board is handed over before it has come into view. A move made meanwhile would change it under the
    // lesson, whose first step would then ask for a swap that is no longer there.
    HoldBoard(true);
    co_await Until([] { return FieldCamera::Instance()->IsFieldShown(); });
    // The first step takes the board in this same frame.
    HoldBoard(false);
    int number = 0;
    for (const Asset<FUEAction>& action : fueMechanic->actions) {
        ++number;
        actionCurrent = action;
        if (!skip) {
            action->SetSceneBeforAction();
            AnalyticsController::TutorialStep(fmt::format("{}_step_{}_started", currentFUE, number));
            // Started, not nested: a step that fails is still cleared away, and the next one follows.
            co_await StartRoutine(action->PlayAction());
            co_await StartRoutine(action->GetActionFinishCondition().Wait());
            co_await StartRoutine(action->SetSceneDefault(RestoreSeconds));
        }
        if (skip)
            co_await action->SetSceneDefault(0);
        FUEMatchSlotsAction::showingMatch = false;
        AnalyticsController::TutorialStep(fmt::format("{}_step_{}_finished", currentFUE, number));
    }
    SaveTutor();
    if (!skip)
        CallFUEEnd();
}

void FUEController::SaveTutor()
{
    Completed().SaveFue(currentFUE);
    fueInProgress = nullptr;
    // Written at once: a game ended before the level's end must not teach the lesson again.
    StorageController::Instance()->SaveAll(true);
}

void FUEController::SaveTutorNow()
{
    Completed().SaveFue(currentFUE);
    StorageController::Instance()->SaveAll(true);
}

void FUEController::CallFUEEnd()
{
    if (popup)
        popup->ButtonNeverShowAgain->SetActive(false);
    SessionAssistant::main->showHint = true;
    if (callback)
        std::exchange(callback, {})();
}

Routine FUEController::StopFUE()
{
    if (actionCurrent && fueInProgress)
        StartRoutine(actionCurrent->SetSceneDefault(0));
    CallFUEEnd();
    co_return;
}

void FUEController::showNeverShowAgainBtn(bool show)
{
    popup = FindWindow();
    if (popup)
        popup->ButtonNeverShowAgain->SetActive(show);
}

void FUEController::HoldBoard(bool hold)
{
    if (std::exchange(holdsBoard, hold) == hold)
        return;
    hold ? ControlAssistant::LockInput(false) : ControlAssistant::UnlockInput();
}

void FUEController::Abandon()
{
    if (fueInProgress != Ref(this))
        return;
    StopAllRoutines();
    HoldBoard(false);
    if (actionCurrent)
        actionCurrent->Abandon();
    fueInProgress = nullptr;
    if (popup && UIMainController::HasInstance()) {
        popup->onClose.Clear();
        popup->CloseWindow();
    }
}

} // namespace Match3Engine
