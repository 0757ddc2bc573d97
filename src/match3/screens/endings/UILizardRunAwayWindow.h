#pragma once

#include "match3/screens/endings/UIFailWindow.h"

/// Offers to send the lizards back when one is about to escape.
class UILizardRunAwayWindow : public UIFailWindow {
public:
    static void Describe(TypeBuilder<UILizardRunAwayWindow>& type);

    /// Without a table of deals the player can only give up.
    Ref<UILizardRunAwayWindow> SetData(const LevelEnding::Goals& progress, int failNumber);
    void OpenWindow() override;
    void CloseWindow() override;

    void ButtonPlayAction();
    /// The first press warns.
    void OnButtonCloseClick();
    void ButtonCloseAction();

private:
    void SendToShop();

    /// Read from the settings once they hold a table, and kept for the life of the window.
    std::vector<Deal> lostLizardDealPrices;
    Ref<SceneObject> payButton, mask;
};
