/*
 * Declares a bank popup that can be opened with a note of the player's origin.
 */
#pragma once

#include "ui/windows/UIPopupWindow.h"

class UIPacksContainer;
class UIProductsContainer;
class UIScrollRectBank;

namespace engine {
class Button;
}

/// An older bank: the coin products and packs on pages of a strip with tabs.
class UIBankPopup : public UIPopupWindow {
public:
    static void Describe(TypeBuilder<UIBankPopup>& type);

    using UIPopupWindow::OpenPopup;
    void OpenWindow() override;
    // Keeps the callback as it is, unlike OpenPopup, which takes a new one.
    void OpenWindow(const std::string& sourceTypeID, const std::string& sourceID);
    void OpenPopup(const std::string& sourceTypeID, const std::string& sourceID, PopupCallback callback);
    void CloseWindowAction();
    void CloseWindow() override;
    // Does nothing while escape is prevented or the window is not completely open.
    void TryCloseWindowByEscapeButton() override;
    void UpdateTabs();

    Ref<UIScrollRectBank> scrollRect;
    Ref<UIProductsContainer> productsContainer;
    Ref<UIPacksContainer> packsContainer;
    Ref<engine::Button> offersTabButton, packsTabButton, coinsTabButton;
};
