/*
 * Ends the application as soon as the bound action runs, without reporting an answer or closing
 * the popup first.
 */
#include "ui/popups/UIQuitGamePopup.h"

#include "engine/app/Application.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIQuitGamePopup, UIPopupWindow);

void UIQuitGamePopup::Describe(TypeBuilder<UIQuitGamePopup>& type)
{
    ENGINE_METHODS(type, EndGameAction);
}

void UIQuitGamePopup::EndGameAction()
{
    engine::Application::Quit();
}
