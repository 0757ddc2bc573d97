#pragma once

#include "engine/data/OrderedMap.h"
#include "town/map/AnimalAreaData.h"

class QuestSystem;

/// Keeps the town's animal areas, by their keys.
class AnimalAreaController {
public:
    /// Null for an unknown key.
    std::shared_ptr<AnimalAreaData> GetData(const std::string& key) const;
    /// False, and a null `data`, for an unknown key.
    bool TryGetData(const std::string& key, std::shared_ptr<AnimalAreaData>& data) const;
    /// An area for each animal-area pack of the story, in the story's order. An area that is there already keeps
    /// its state.
    void LoadFromQuestSystem(const QuestSystem& system);

    /// The area that the player is in, or null.
    std::shared_ptr<AnimalAreaData> activeData;
    engine::OrderedMap<std::string, std::shared_ptr<AnimalAreaData>> animalAreas;
};
