#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIBaseSpecialOfferPopup, UIBaseWindow);
