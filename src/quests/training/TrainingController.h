#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "town/upgrades/UpgradableItem.h"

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

    bool isAvailable = false;
    bool isTrainingFUEWatched = false;
};
