#include "social/KelpSocialController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(KelpSocialController, engine::Component);
