#pragma once

#include "quests/training/TrainingController.h"
#include "quests/training/screens/UITrainingItem.h"
#include "ui/containers/UIContainerWithPool.h"

/// The list of the training page: a row for every training the player has opened. Rows once shown stay.
class UITrainingItemContainer : public UIContainerWithPool<UITrainingItem, Asset<TrainingItem>> {
public:
    static void Describe(TypeBuilder<UITrainingItemContainer>& type);

    std::string GetKey(const Asset<TrainingItem>& origin) const override { return origin ? origin->key : ""; }

    /// With every training of the controller.
    void UpdateContainer();
    /// With the trainings of one species, when it has any.
    void UpdateContainer(Training::AnimalType animalType);
    /// Adds a row for each of them that is not locked, and brings every such row up to date.
    void UpdateContainer(const TrainingController::Items& items);
};
