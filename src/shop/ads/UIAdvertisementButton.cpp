#include "shop/ads/UIAdvertisementButton.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIAdvertisementButton, Component);
