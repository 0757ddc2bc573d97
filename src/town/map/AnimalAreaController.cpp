/*
 * Holds one shared state object per animal area key and creates those that the quest system's
 * packs call for.
 */
#include "town/map/AnimalAreaController.h"

#include "quests/QuestSystem.h"

std::shared_ptr<AnimalAreaData> AnimalAreaController::GetData(const std::string& key) const
{
    return animalAreas.Get(key);
}

bool AnimalAreaController::TryGetData(const std::string& key, std::shared_ptr<AnimalAreaData>& data) const
{
    data = animalAreas.Get(key);
    return data != nullptr;
}

void AnimalAreaController::LoadFromQuestSystem(const QuestSystem& system)
{
    for (const auto& [key, pack] : system.AnimalAreaPacks) {
        // Loading again adds only new keys; replacing an entry would lose its coins and level.
        if (animalAreas.contains(key))
            continue;
        animalAreas[key] = std::make_shared<AnimalAreaData>(AnimalAreaData{.key = key, .questPack = pack});
    }
}
