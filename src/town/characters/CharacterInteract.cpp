/*
 * A tap goes through the base class's click handling first and then starts a tap action on the
 * target character, if one is set.
 */
#include "town/characters/CharacterInteract.h"

#include "engine/reflect/Describe.h"
#include "town/characters/MainCharacterAI.h"

ENGINE_TYPE(CharacterInteract, InteractableObject3D);

void CharacterInteract::Describe(TypeBuilder<CharacterInteract>& type)
{
    ENGINE_FIELDS(type, targetCharacter);
}

void CharacterInteract::OnClick(const engine::PointerEvent& eventData)
{
    InteractableObject3D::OnClick(eventData);
    if (targetCharacter)
        targetCharacter->StartClickAction();
}
