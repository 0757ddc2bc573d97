#pragma once

#include "quests/training/screens/UITrainingType.h"
#include "ui/containers/UIContainerWithPool.h"

class UITrainingItemContainer;

/// The species tabs of the training page: one for every species, locked where the town has no training of it. The
/// chosen tab brings its species' trainings into the list below.
class UITraingTypeContainer : public UIContainerWithPool<UITrainingType, TrainingType> {
public:
    static void Describe(TypeBuilder<UITraingTypeContainer>& type);

    std::string GetKey(const TrainingType& origin) const override { return engine::EnumName(origin.animalType); }

    /// Makes the tabs that are missing and locks those of species without trainings.
    void UpdateContainer();
    /// Selects the tab; the others return to their plain look unless they are locked.
    void OnChoise(Training::AnimalType animalType, Ref<UITrainingType> chosen);

    Ref<UITrainingItemContainer> itemContainer;
};
