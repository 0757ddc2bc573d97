/*
 * Runs a tutorial as a row of stages inside the tutorial window. OnOpen stores the window and
 * shows stage 0, subclasses call SwitchStage as the player moves on, and Complete closes the
 * window. A stage switches its own elements directly but reaches the text bubble through the
 * window stored in the step object. The touch helpers serve steps that end on a tap.
 */
#include "quests/fue/UIFUEObject.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "match3/tutorial/window/FUEShowMaskAction.h"
#include "quests/fue/UIGameFUEWindow.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObject, Component);

void UIFUEObject::FUEObjectStage::Describe(TypeBuilder<FUEObjectStage>& type)
{
    ENGINE_FIELDS(type, stageElements, textPanelPosition, wizPanelPosition, localizationTextKey);
}

void UIFUEObject::Describe(TypeBuilder<UIFUEObject>& type)
{
    ENGINE_FIELDS(type, stages);
}

void UIFUEObject::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    _fueWindow = fueWindow;
    SwitchStage(0);
}

// Only the direct predecessor is hidden, so stages have to be visited in order: a jump from 2 to 5
// hides 4 and leaves 2 on the screen.
void UIFUEObject::SwitchStage(int stageIndex)
{
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size()))
        return;
    if (stageIndex > 0)
        stages[stageIndex - 1].Hide();
    stages[stageIndex].Show(*this);
}

void UIFUEObject::FUEObjectStage::Show(UIFUEObject& fueObject) const
{
    if (stageElements)
        stageElements->SetActive(true);
    if (!fueObject._fueWindow)
        return;
    // One position is enough to show the bubble. A stage with neither hides it, so the text of the
    // stage before does not linger.
    if (textPanelPosition || wizPanelPosition)
        fueObject._fueWindow->ShowTextBox(localizationTextKey, textPanelPosition, wizPanelPosition);
    else
        fueObject._fueWindow->HideTextBox();
}

void UIFUEObject::FUEObjectStage::Hide() const
{
    if (stageElements)
        stageElements->SetActive(false);
}

void UIFUEObject::Complete()
{
    _fueWindow->CloseWindow();
}

bool UIFUEObject::CompleteWhileVisible()
{
    if (!_fueWindow || !_fueWindow->IsWindowVisible())
        return false;
    Complete();
    return true;
}

void UIFUEObject::PlaceHole(int stageIndex, Ref<SceneObject> target)
{
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size()) || !target)
        return;
    const Ref<SceneObject> elements = stages[stageIndex].stageElements;
    // Inactive objects are searched too, since a hole may be placed before its stage is shown.
    const auto mask =
        elements ? elements->GetComponentInChildren<Match3Engine::FUEShowMaskAction>(Inactive::Include) : nullptr;
    if (mask)
        mask->root->Owner()->SetWorldPosition(target->WorldPosition());
}

void UIFUEObject::TurnBubble(bool flip)
{
    _fueWindow->BubbleImage->Owner()->SetLocalEuler({0, flip ? 180.f : 0.f, 0});
}

void UIFUEObject::GuardWindow(Ref<UIBaseWindow> window, bool guard)
{
    if (window)
        window->PreventWindowEscape(guard);
}

bool UIFUEObject::TapCounts(Ref<Canvas> raycaster, std::vector<Ref<SceneObject>>& hits)
{
    // Only the frame in which a touch begins counts, so a finger held down from an earlier frame
    // is no new tap. `hits` is cleared for each touch tested and keeps the result of the last one.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && CheckUIRaycast(raycaster, hits, touch.position))
            return true;
    }
    return false;
}

bool UIFUEObject::CheckUIRaycast(Ref<Canvas> raycaster, std::vector<Ref<SceneObject>>& hits, Vec2 screenPoint)
{
    hits.clear();
    if (!raycaster)
        return false;
    if (SceneObject* hit = raycaster->ObjectAt(screenPoint))
        hits.emplace_back(hit);
    return !hits.empty();
}

Ref<Canvas> UIFUEObject::WindowsRaycaster()
{
    return UIMainController::HasInstance() ? UIMainController::Instance()->GetComponent<Canvas>() : nullptr;
}
