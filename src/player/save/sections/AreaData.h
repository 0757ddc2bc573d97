#pragma once

#include "player/save/BaseData.h"

/// The save's record of the town's areas.
class AreaData : public BaseData {
public:
    struct SAreaData {
        static void Describe(engine::TypeBuilder<SAreaData>& type);

        bool unlocked = false;
        std::string key;
        int currentLevel = 0;
        int currentCoins = 0;
    };

    static void Describe(engine::TypeBuilder<AreaData>& type);

    /// Writes the progress of every animal area the town knows: its level track, its coins and whether it is open.
    void Update() override;
    void Apply() override;

    std::vector<SAreaData> areas;
    /// The area that was opened last.
    int index = 0;
};
