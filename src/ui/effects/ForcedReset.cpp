/*
 * Only registers the component type, which has no fields or behaviour.
 */
#include "ui/effects/ForcedReset.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ForcedReset, Component);
