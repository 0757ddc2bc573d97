#include "events/pass/ZephyPassIconSlider.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ZephyPassIconSlider, engine::Component);
