/*
 * Makes the three events known to reflection; the class raises them from its press handlers.
 */
#include "engine/ui/pointer/PointerTrigger.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(PointerTrigger, Component);

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type)
{
    ENGINE_FIELDS(type, onDown, onUp, onClick);
}

} // namespace engine
