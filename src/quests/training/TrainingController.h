#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "quests/training/TrainingItem.h"
#include "town/upgrades/UpgradableItem.h"

#include <memory>

/// The trainings of the town's animals.
class TrainingController : public MonoSingleton<TrainingController> {
public:
    /// The upgrade of every training of the settings.
    std::vector<UpgradableItem*> Upgrades()
    {
        Pending();
        return {};
    }
    std::string TrainingFUEName() const
    {
        Pending();
        return {};
    }

    /// The items of the settings, in order.
    std::vector<std::shared_ptr<TrainingItem>> trainingItems;
    bool isAvailable = false;
    bool isTrainingFUEWatched = false;
};
