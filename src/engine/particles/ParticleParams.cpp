/*
 * Lists the values that a hand-made particle may set, for the engine's reflection.
 */
#include "engine/particles/ParticleParams.h"

#include "engine/reflect/Describe.h"

namespace engine {

void ParticleParams::Describe(TypeBuilder<ParticleParams>& type)
{
    ENGINE_FIELDS(type, position, velocity, size, rotation, spin, color, lifetime, remainingLifetime);
}

} // namespace engine
