#pragma once

#include "quests/training/AnimalType.h"

#include <string>

/// One species as the training tabs show it.
struct TrainingType {
    /// The species' name in the player's language.
    std::string LocalizedAnimalTypeName() const;
    /// What a tab says of a species that the town does not have yet.
    static std::string UnavailableAnimalTypeName();

    Training::AnimalType animalType = Training::AnimalType::tigers;
};
