/*
 * Registers the popup's type, which adds no behaviour to UIPopupWindow.
 */
#include "ui/popups/UIThanksForPurchasePopup.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIThanksForPurchasePopup, UIPopupWindow);
