/*
 * Closes the explanation and asks the town window to start a level.
 */
#include "ui/popups/UIReceiveKeysPopup.h"

#include "engine/reflect/Describe.h"
#include "game/screens/UIGameWindow.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UIReceiveKeysPopup, UIBaseWindow);

void UIReceiveKeysPopup::Describe(TypeBuilder<UIReceiveKeysPopup>& type)
{
    ENGINE_METHODS(type, OnContinueButtonClick);
}

void UIReceiveKeysPopup::OnContinueButtonClick()
{
    // A second tap while it closes would queue the level twice.
    if (!IsWindowVisible())
        return;
    CloseWindow();
    // If the town window isn't found, the popup just closes and no level starts.
    if (const auto town = UIMainController::Instance()->GetWindow<UIGameWindow>(UIConstants::WINDOW_GAMEUI))
        town->OnStartMatch3ButtonClick();
}
