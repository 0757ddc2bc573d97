#include "town/shop/ShopController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ShopController, Component);
