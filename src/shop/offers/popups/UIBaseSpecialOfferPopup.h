#pragma once

#include "core/Pending.h"
#include "ui/windows/UIBaseWindow.h"

/// The popup of one offer, over the town or as a tab of the bank.
class UIBaseSpecialOfferPopup : public UIBaseWindow {
public:
    /// Shows the offer as it stands now, and closes when it is no longer on sale.
    virtual void UpdateElements() { Pending(); }
};
