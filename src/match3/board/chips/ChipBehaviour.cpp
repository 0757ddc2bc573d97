/*
 * Looks up the Chip beside a behaviour afresh on each call, and describes the goal id that a
 * Collectible carries.
 */
#include "match3/board/chips/ChipBehaviour.h"

#include "engine/reflect/Describe.h"
#include "match3/board/chips/Chip.h"

namespace Match3Engine {

ENGINE_TYPE(ChipBehaviour, Component);
ENGINE_TYPE(Collectible, ChipBehaviour);

Ref<Chip> ChipBehaviour::GetChip() const
{
    return GetComponent<Chip>();
}

void Collectible::Describe(TypeBuilder<Collectible>& type)
{
    ENGINE_FIELDS(type, cId);
}

} // namespace Match3Engine
