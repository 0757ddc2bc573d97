/*
 * Describes the database and its nested records to the engine's type system, and turns cutscene
 * nodes into such records. The Of functions copy what they need from a node and add the quest id,
 * which the caller must supply. The strings are copied, so a record stays valid after its node is
 * gone.
 */
#include "quests/QuestsDatabase.h"

#include "cutscenes/actions/CharacterActions.h"
#include "cutscenes/actions/MovementActions.h"
#include "cutscenes/actions/QuestActions.h"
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

QuestsDatabase::AreaQuest QuestsDatabase::AreaQuest::Of(const UnlockAnimalAreaJournalNode& node,
                                                        const std::string& questID)
{
    return {.areaKey = node.areaId, .questKey = questID};
}

// The height goes in the middle: a node with positionx 3, positiony 7 and positionUp 1 gives (3,
// 1, 7). The initializers must keep the order in which the header declares the fields.
QuestsDatabase::CharacterQuest QuestsDatabase::CharacterQuest::Of(const AddCharacterNode& node,
                                                                  const std::string& questID)
{
    return {.characterName = node.characterName,
            .prefabName = node.characterPrefabName,
            .position = {node.positionx, node.positionUp, node.positiony},
            .applyStartDirection = node.applyStartDirection,
            .direction = node.startDirection,
            .questKey = questID};
}

// The facing is not taken from this node, so applyStartDirection stays false and direction stays
// 0.
QuestsDatabase::CharacterQuest QuestsDatabase::CharacterQuest::Of(const AddCharacterWithBoxNode& node,
                                                                  const std::string& questID)
{
    return {.characterName = node.characterName,
            .prefabName = node.characterPrefabName,
            .position = {node.positionx, node.positionUp, node.positiony},
            .questKey = questID};
}

// The other fields keep their defaults: an empty prefab name, position (0, 0, 0) and no start
// direction.
QuestsDatabase::CharacterQuest QuestsDatabase::CharacterQuest::Of(const RemoveCharacterNode& node,
                                                                  const std::string& questID)
{
    return {.characterName = node.characterName, .questKey = questID};
}

QuestsDatabase::CharacterQuest QuestsDatabase::CharacterQuest::Of(const GoToAndDeleteNode& node,
                                                                  const std::string& questID)
{
    return {.characterName = node.CharacterName, .questKey = questID};
}
