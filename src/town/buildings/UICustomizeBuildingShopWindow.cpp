/*
 * Holds a callback until the player answers, then reports the answer and closes. Both buttons and
 * the back key end in Choose, which calls the opener, raises the event and closes the window, in
 * that order.
 */
#include "town/buildings/UICustomizeBuildingShopWindow.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UICustomizeBuildingShopWindow, UIBaseWindow);

void UICustomizeBuildingShopWindow::Describe(TypeBuilder<UICustomizeBuildingShopWindow>& type)
{
    ENGINE_METHODS(type, OnAcceptButtonClick, OnDeclineButtonClick);
}

void UICustomizeBuildingShopWindow::OpenBuildingShopWindow(PopupCallback callback)
{
    m_Callback = std::move(callback);
}

void UICustomizeBuildingShopWindow::Choose(PopupCallbackType choice)
{
    // The callback is taken out before it runs, so it is called at most once, and one set during
    // the call is kept.
    if (auto callback = std::exchange(m_Callback, nullptr))
        callback({.CallbackType = choice});
    OnChoise.Raise(choice);
    CloseWindow();
}

void UICustomizeBuildingShopWindow::OnAcceptButtonClick()
{
    Choose(PopupCallbackType::Accepted);
}

void UICustomizeBuildingShopWindow::OnDeclineButtonClick()
{
    Choose(PopupCallbackType::Denied);
}

void UICustomizeBuildingShopWindow::TryCloseWindowByEscapeButton()
{
    // The key is ignored until the window has fully opened.
    if (IsWindowCompletelyOpen())
        Choose(PopupCallbackType::Denied);
}
