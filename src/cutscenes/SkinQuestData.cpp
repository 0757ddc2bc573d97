/*
 * Describes the three text fields of a row to the type system.
 */
#include "cutscenes/SkinQuestData.h"

#include "engine/reflect/Describe.h"

void SkinQuestData::Describe(engine::TypeBuilder<SkinQuestData>& type)
{
    ENGINE_FIELDS(type, characterName, skinName, questId);
}
