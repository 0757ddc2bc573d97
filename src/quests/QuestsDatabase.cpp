#include "quests/QuestsDatabase.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(QuestsDatabase, engine::Resource);

void QuestsDatabase::QuestBuilding::Describe(engine::TypeBuilder<QuestBuilding>& type)
{
    ENGINE_FIELDS(type, name, progressSkin);
}

void QuestsDatabase::QuestInfo::Describe(engine::TypeBuilder<QuestInfo>& type)
{
    ENGINE_FIELDS(type, id, buildings);
}

void QuestsDatabase::AreaQuest::Describe(engine::TypeBuilder<AreaQuest>& type)
{
    ENGINE_FIELDS(type, areaKey, questKey);
}

void QuestsDatabase::CharacterQuest::Describe(engine::TypeBuilder<CharacterQuest>& type)
{
    ENGINE_FIELDS(type, characterName, prefabName, position, applyStartDirection, direction, questKey);
}

void QuestsDatabase::Describe(engine::TypeBuilder<QuestsDatabase>& type)
{
    ENGINE_FIELDS(type, quests, animalQuests, needCharacters, characterQuests);
}
