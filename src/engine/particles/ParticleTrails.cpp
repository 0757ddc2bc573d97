/*
 * Lists the trail settings by name, so that the reflection code can read and write them.
 */
#include "engine/particles/ParticleTrails.h"

#include "engine/reflect/Describe.h"

namespace engine {

void ParticleTrails::Describe(TypeBuilder<ParticleTrails>& type)
{
    ENGINE_FIELDS(type, mode, time, width, widthOverTrail, colorOverTrail, colorOverLife, sprite, material);
}

} // namespace engine
