#pragma once

#include "ui/windows/UIPopupWindow.h"

/// Thanks the player for a purchase that was paid outside the phone's store.
class UIThanksForPurchasePopup : public UIPopupWindow {};
