#include "player/save/sections/CharacterData.h"

#include "engine/reflect/Describe.h"

void CharacterData::SCharacter::Describe(engine::TypeBuilder<SCharacter>& type)
{
    ENGINE_FIELDS(type, CharacterName, PrefabName, IdleEnabled, Position, Rotation, skin);
}

void CharacterData::Describe(engine::TypeBuilder<CharacterData>& type)
{
    // Stored saves spell the key with a Cyrillic first letter.
    type.Field("\u0441haracters", &CharacterData::characters);
}
