/*
 * Exposes the array of one-shot templates and its two index triggers to the engine's reflection.
 */
#include "core/spawning/InstantiateComponentsArray.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(InstantiateComponentsArray, engine::Component);

void InstantiateComponentsArray::Describe(engine::TypeBuilder<InstantiateComponentsArray>& type)
{
    // Each entry keeps its own `triggered` flag, so one index being spent leaves the others ready.
    ENGINE_FIELDS(type, objects);
    ENGINE_METHODS(type, InstantiateTrigger, InstantiateAsChildTrigger);
}
