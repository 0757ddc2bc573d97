#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "match3/level/Match3Type.h"

/// Something that grows with the levels won on a side track.
struct UpgradableItem {
    Match3Type match3Type = Match3Type::Default;
    std::string match3TypeKey;
    int currentProgress = 0;
};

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
