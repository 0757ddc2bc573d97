/*
 * Registers a layer's lock flags as described fields and takes its coordinates from its root,
 * which must be set before they are asked for.
 */
#include "match3/board/Ability.h"

#include "engine/reflect/Describe.h"
#include "match3/board/AbilityRoot.h"

namespace Match3Engine {

ENGINE_TYPE(Ability, Component);

void Ability::Describe(TypeBuilder<Ability>& type)
{
    ENGINE_FIELDS(type, _lockSwap, _lockDestroy, _lockGravity, _lockMatch, _lockReplace, _lockMatchNear);
}

int Ability::X() const
{
    return _root->X();
}
int Ability::Y() const
{
    return _root->Y();
}

} // namespace Match3Engine
