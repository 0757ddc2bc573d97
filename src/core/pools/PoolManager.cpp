/*
 * Registers the pool manager with the engine as a plain component.
 */
#include "core/pools/PoolManager.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(PoolManager, engine::Component);
