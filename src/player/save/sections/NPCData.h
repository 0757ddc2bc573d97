#pragma once

#include "player/save/BaseData.h"

/// The save's record of the helper characters.
class NPCData : public BaseData {
public:
    struct NPCStats {
        static void Describe(engine::TypeBuilder<NPCStats>& type);

        int ID = 0;
        int Collected = 0;
        int AvailableMatch3Level = 0;
        int Level = 1;
        bool Unlocked = false;
    };

    static void Describe(engine::TypeBuilder<NPCData>& type);

    void Update() override;
    void Apply() override;

    std::vector<NPCStats> npcStatList;
};
