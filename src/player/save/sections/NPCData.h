#pragma once

#include "player/save/BaseData.h"

class Character;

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

    /// Takes the helpers' records from their manager.
    void Update() override;
    /// Gives the records to the helpers' manager.
    void Apply() override;
    /// The records are kept by the manager alone, so these have nothing to do.
    void UpdateSaveCharacterByGameCharacter(const NPCStats& record, engine::Ref<Character> character);
    void LoadAllCharacters();

    std::vector<NPCStats> npcStatList;
};
