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

private:
    std::shared_ptr<AnimalAreaData> animalArea;
};
