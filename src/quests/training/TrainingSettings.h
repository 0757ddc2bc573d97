#pragma once

#include "core/Basics.h"

class TrainingItem;

/// The trainings' settings: the asset "TrainingSettings".
class TrainingSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<TrainingSettings>& type);

    /// Whether this build has training; the journal's training tab can be chosen only then.
    bool isOn = false;
    /// The story quest after which training opens. Not read by the game.
    std::string questIDToUnlockTraining;
    /// The town tutorial that introduces training.
    std::string trainingFUEName = "open_training";
    /// Not read by the game.
    bool useDifferentGroups = false;
    /// In the order the journal lists them.
    std::vector<Asset<TrainingItem>> trainings;
};
