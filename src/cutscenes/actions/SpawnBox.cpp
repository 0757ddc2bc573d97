/*
 * Registers the box component and makes its two clip callbacks known to reflection.
 */
#include "cutscenes/actions/SpawnBox.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(SpawnBox, engine::Component);

void SpawnBox::Describe(TypeBuilder<SpawnBox>& type)
{
    ENGINE_METHODS(type, OnCompleteAnimationEvent, OnDestroyAnimationEvent);
}
