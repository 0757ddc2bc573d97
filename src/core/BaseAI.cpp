/*
 * Registers the marker component type with the engine.
 */
#include "core/BaseAI.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BaseAI, engine::Component);
