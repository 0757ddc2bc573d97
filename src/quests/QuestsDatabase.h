#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

class AddCharacterNode;
class AddCharacterWithBoxNode;
class GoToAndDeleteNode;
class RemoveCharacterNode;
class UnlockAnimalAreaJournalNode;

/// For each quest, the town that its completion leaves behind: the buildings and the looks they show, the animal areas
/// it opens and the characters it brings or takes away. The save repair reads it.
class QuestsDatabase : public engine::Resource {
public:
    /// A town building and the progress look it shows once the quest is complete; no look means it is customizable.
    struct QuestBuilding {
        static void Describe(engine::TypeBuilder<QuestBuilding>& type);

        std::string name;
        std::string progressSkin;
    };
    /// A quest and the buildings that its completion has built.
    struct QuestInfo {
        static void Describe(engine::TypeBuilder<QuestInfo>& type);

        std::string id;
        std::vector<QuestBuilding> buildings;
    };
    /// The animal area of the journal that a quest opens.
    struct AreaQuest {
        static void Describe(engine::TypeBuilder<AreaQuest>& type);

        /// The area that a quest's cutscene opens.
        static AreaQuest Of(const UnlockAnimalAreaJournalNode& node, const std::string& questID);

        std::string areaKey;
        std::string questKey;
    };
    /// A town character that a quest brings (or takes away), and where it stands.
    struct CharacterQuest {
        static void Describe(engine::TypeBuilder<CharacterQuest>& type);

        // The character that a quest's cutscene brings, where the node puts it: (x, height, y).
        static CharacterQuest Of(const AddCharacterNode& node, const std::string& questID);
        static CharacterQuest Of(const AddCharacterWithBoxNode& node, const std::string& questID);
        // The character that it takes away: only its name.
        static CharacterQuest Of(const RemoveCharacterNode& node, const std::string& questID);
        static CharacterQuest Of(const GoToAndDeleteNode& node, const std::string& questID);

        std::string characterName;
        std::string prefabName;
        engine::Vec3 position{0};
        bool applyStartDirection = false;
        /// A facing direction: 0 to 7 turn the character in steps of 45 degrees from 180.
        int direction = 0;
        std::string questKey;
    };

    static void Describe(engine::TypeBuilder<QuestsDatabase>& type);

    std::vector<QuestInfo> quests;
    std::vector<AreaQuest> animalQuests;
    std::vector<std::string> needCharacters;
    std::vector<CharacterQuest> characterQuests;
};
