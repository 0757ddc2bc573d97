/*
 * Moves the camera to a building, freezes it and pins a marker there, then checks each frame for a
 * tap or for the customization window opening. Either one unfreezes the camera and completes the
 * tutorial.
 */
#include "quests/fue/steps/UIFUEObjectRecustomization.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "town/map/CameraController.h"
#include "town/map/UIMapAttachedElement.h"
#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectRecustomization, UIFUEObject);

void UIFUEObjectRecustomization::Describe(TypeBuilder<UIFUEObjectRecustomization>& type)
{
    ENGINE_FIELDS(type, benchAttach, cameraTarget, worldPosition);
}

void UIFUEObjectRecustomization::OnOpen(Ref<UIGameFUEWindow> fueWindow)
{
    UIFUEObject::OnOpen(fueWindow);
    cameraController = CameraController::Instance();
    if (cameraController) {
        cameraController->MoveCameraByTargetPosition(cameraTarget, cameraController->defaultLerpValue);
        // Update lifts this freeze when the tutorial ends.
        cameraController->SetFreezed(true);
    }
    if (benchAttach) {
        benchAttach->SetEnabled(true);
        benchAttach->SetTarget(nullptr, worldPosition);
    }
    _graphicRaycaster = WindowsRaycaster();
    _customizeBuildingWindow =
        UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_CUSTOMIZE_BUILDING);
    // Set last, so Update does nothing until the windows and the camera have been looked up.
    watching = true;
}

void UIFUEObjectRecustomization::Update()
{
    if (!watching)
        return;
    // A window that is still opening already counts, since only a completely closed one is ruled
    // out.
    const bool customizing = _customizeBuildingWindow && !_customizeBuildingWindow->IsWindowCompletelyClosed();
    if (!TapCounts(_graphicRaycaster, _cachedList) && !customizing)
        return;
    // Cleared first, so the ending runs once per opening.
    watching = false;
    if (cameraController)
        cameraController->SetFreezed(false);
    Complete();
}
