#pragma once

#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIBaseWindow.h"

/// Asks whether a look that the decoration shop offers for a building should stay; the answer goes to the opener and
/// to the shop item that listens.
class UICustomizeBuildingShopWindow : public UIBaseWindow {
public:
    static void Describe(TypeBuilder<UICustomizeBuildingShopWindow>& type);

    /// Keeps the callback; the town screen then opens the window.
    void OpenBuildingShopWindow(PopupCallback callback);
    void OnAcceptButtonClick();
    void OnDeclineButtonClick();
    /// The back key declines.
    void TryCloseWindowByEscapeButton() override;

    Event<PopupCallbackType> OnChoise;

private:
    void Choose(PopupCallbackType choice);

    PopupCallback m_Callback;
};
