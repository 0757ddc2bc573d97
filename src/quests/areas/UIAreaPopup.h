#pragma once

#include "core/Pending.h"
#include "ui/windows/UIPopupWindow.h"

/// Lists the episodes of the map and their gifts.
class UIAreaPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "AreaPopup";

    void SetData() { Pending(); }
    void AreasSetting(int /*episode*/) { Pending(); }
    void OnOpenAreaGiftBox() { Pending(); }
};
