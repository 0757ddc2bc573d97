#pragma once

#include "core/Pending.h"
#include "ui/windows/PopupCallbackParameters.h"
#include "ui/windows/UIBaseWindow.h"

class Building;

/// Lets the player choose a building's look.
class UICustomizeBuildingWindow : public UIBaseWindow {
public:
    void OpenCustomizeBuildingWindow(std::shared_ptr<Building> /*building*/, PopupCallback callback,
                                     bool /*freeCustomization*/)
    {
        Pending();
        callback({});
    }
};
