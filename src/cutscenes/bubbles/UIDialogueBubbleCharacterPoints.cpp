/*
 * Ties the trail to a character through the same target and offset that `UIBubble::Show` uses, so
 * both follow one point.
 */
#include "cutscenes/bubbles/UIDialogueBubbleCharacterPoints.h"

#include "engine/reflect/Describe.h"
#include "town/characters/BaseCharacter.h"

ENGINE_TYPE(UIDialogueBubbleCharacterPoints, UIMapAttachedElement);

void UIDialogueBubbleCharacterPoints::Describe(TypeBuilder<UIDialogueBubbleCharacterPoints>& type)
{
    ENGINE_FIELDS(type, Spots);
}

void UIDialogueBubbleCharacterPoints::Show(Ref<BaseCharacter> character)
{
    _character = character->Owner();
    SetTarget(_character, character->dialogueOffset);
    Owner()->SetActive(true);
}

void UIDialogueBubbleCharacterPoints::Hide()
{
    _character = nullptr;
    Owner()->SetActive(false);
}

void UIDialogueBubbleCharacterPoints::EnableSpots(bool value)
{
    // The bubble calls this in its `LateUpdate`, so only a change of state is passed on. `Spots`
    // is switched here, apart from the active flag that `Show` and `Hide` set.
    if (Spots && Spots->IsActiveSelf() != value)
        Spots->SetActive(value);
}
