/*
 * Ends on a single button: the tap is passed to the town screen's share button and the tutorial
 * then completes, even if the town screen is not found.
 */
#include "quests/fue/steps/UIFUEObjectSharing.h"

#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIFUEObjectSharing, UIFUEObject);

void UIFUEObjectSharing::Describe(TypeBuilder<UIFUEObjectSharing>& type)
{
    ENGINE_METHODS(type, OnFinishButtonClick);
}

void UIFUEObjectSharing::OnFinishButtonClick()
{
    if (const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI))
        town->OnShareButtonClick();
    Complete();
}
