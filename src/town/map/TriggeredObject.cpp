/*
 * Registers the trigger base with reflection; the class adds no fields.
 */
#include "town/map/TriggeredObject.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(TriggeredObject, engine::Component);
