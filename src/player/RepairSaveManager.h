#pragma once

#include "quests/QuestsDatabase.h"

#include <string>
#include <vector>

/// Brings the town into line with a save that has just been applied. A repair that fails is logged, and ends the run.
class RepairSaveManager {
public:
    RepairSaveManager();

    void RepairSave() const;
    const std::vector<QuestsDatabase::CharacterQuest>& CharacterQuests() const { return characterQuests; }
    const std::vector<QuestsDatabase::AreaQuest>& AnimalQuests() const { return animalQuests; }
    /// Shows the first of the tutorials that are overdue; a repairer shows at most one.
    void RepairFUE();

private:
    void RepairQuests() const;
    static void RepairShopItems();
    static void RepairTrainingItems();
    void ShowTrainingFUE();
    void ShowShopFUE();
    void ShowSharingFUE();
    void Show(const std::string& tutorial);

    int locationIndex = 0;
    int currentDayId = 0;
    bool fueShown = false;
    /// What the story's quests leave in the town, from the quests database.
    std::vector<QuestsDatabase::CharacterQuest> characterQuests;
    std::vector<QuestsDatabase::AreaQuest> animalQuests;
};
