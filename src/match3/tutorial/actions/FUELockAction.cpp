/*
 * Two steps that differ in how they set the scene: the first turns the cells' colliders and the
 * HUD buttons off, the second turns off hints and HUD buttons but gives the colliders back. Both
 * inherit an empty PlayAction, so the described condition alone decides how long they last.
 */
#include "match3/tutorial/actions/FUELockAction.h"

#include "engine/reflect/Describe.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FUELockAction, FUEAction);
ENGINE_TYPE(FUELockExitAction, FUELockAction);

void FUELockAction::Describe(TypeBuilder<FUELockAction>& type)
{
    ENGINE_FIELDS(type, condition);
}

const FUEBaseStepData& FUELockAction::GetActionData() const
{
    throw Error("step data is not implemented for lock steps");
}

void FUELockAction::SetSceneBeforAction()
{
    SetAllColliders(false);
    HUDController::DisableButtons(true);
}

void FUELockExitAction::SetSceneBeforAction()
{
    SessionAssistant::main->showHint = false;
    // In this order, because the cells go off with the buttons.
    HUDController::DisableButtons(true);
    SetAllColliders(true);
}

} // namespace Match3Engine
