/*
 * Opens the booster tutorial over the level's task window and ends it on the booster's click.
 * OnOpen finds and guards the window, and the click completes the tutorial before it lifts the
 * guard.
 */
#include "quests/fue/steps/UIFUEObjectUnlockBooster.h"

#include "engine/reflect/Describe.h"
#include "match3/screens/entry/UIMatch3TaskWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectUnlockBooster, UIFUEObject);

void UIFUEObjectUnlockBooster::Describe(TypeBuilder<UIFUEObjectUnlockBooster>& type)
{
    ENGINE_FIELDS(type, boosterType);
    ENGINE_METHODS(type, OnBoosterButtonClick);
}

void UIFUEObjectUnlockBooster::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    _match3TaskWindow = UIMainController::Instance()->GetWindow<UIMatch3TaskWindow>(UIConstants::WINDOW_MATCH3TASK);
    // Set before the base opens, so the guard already holds while the tutorial's own opening runs.
    GuardWindow(_match3TaskWindow, true);
    UIFUEObject::OnOpen(fueWindow);
}

void UIFUEObjectUnlockBooster::OnBoosterButtonClick()
{
    Complete();
    GuardWindow(_match3TaskWindow, false);
}
