/*
 * Describes `id` to the reflection system for the elements derived from `Immovable`.
 */
#include "match3/elements/Immovable.h"

#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(Immovable, Component);

void Immovable::Describe(TypeBuilder<Immovable>& type)
{
    ENGINE_FIELDS(type, id);
}

} // namespace Match3Engine
