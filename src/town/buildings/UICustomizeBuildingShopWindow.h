#pragma once

#include "core/Pending.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIBaseWindow.h"

/// Lets the player place a building from the shop.
class UICustomizeBuildingShopWindow : public UIBaseWindow {
public:
    void OpenBuildingShopWindow(PopupCallback callback)
    {
        Pending();
        callback({});
    }
};
