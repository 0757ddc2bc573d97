#pragma once

#include "quests/journal/UIQuestJournal.h"
#include "town/map/AnimalAreaData.h"

/// The quest page of the animal area that the player chose.
class UIQuestAnimalJournal : public UIQuestJournal {
public:
    static void Describe(TypeBuilder<UIQuestAnimalJournal>& type);

    /// Without any unlocked area there is nothing to play, and the play part stays hidden.
    void SetActive(bool active) override;
    /// The chosen area's quests; null while no area is chosen.
    std::shared_ptr<BaseQuestPack> GetCurrentPack() const override;

    const std::shared_ptr<AnimalAreaData>& AnimalArea() const { return animalArea; }
    void SetAnimalArea(std::shared_ptr<AnimalAreaData> area) { animalArea = std::move(area); }
    /// The id of the area chosen in the strip, also of a locked one, which has no data; empty before a choice.
    const std::string& ChosenAreaId() const { return chosenAreaId; }
    void SetChosenAreaId(std::string id) { chosenAreaId = std::move(id); }

private:
    std::shared_ptr<AnimalAreaData> animalArea;
    std::string chosenAreaId;
};
