#include "events/pass/ZephyPassController.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ZephyPassController, engine::Component);
