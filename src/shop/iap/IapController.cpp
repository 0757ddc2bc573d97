#include "shop/iap/IapController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(IapController, Component);
