/*
 * Registers the ability with the engine as a kind of `Ability`.
 */
#include "match3/elements/covers/FullLockAbility.h"

#include "engine/reflect/Describe.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(FullLockAbility, Ability);

} // namespace Match3Engine
