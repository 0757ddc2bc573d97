/*
 * Registers the base of the dialogue objects, which has no stored fields.
 */
#include "cutscenes/dialogue/BaseDialogueGameObject.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(BaseDialogueGameObject, Component);

void BaseDialogueGameObject::Describe(TypeBuilder<BaseDialogueGameObject>& /*type*/) {}
