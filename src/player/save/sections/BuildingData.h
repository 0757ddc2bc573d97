#pragma once

#include "player/save/BaseData.h"
#include "town/buildings/Building.h"

/// The save's record of the town's buildings: each one's state, look and the looks the player owns. A build timer is
/// not kept, so a building that was on one, or waiting for the tap after it, comes back finished with its look; its
/// quest is then finished from the journal. A look that the shop shows for approval is recorded only once it is paid
/// for; until then the record keeps the look and state from before it.
class BuildingData : public BaseData {
public:
    struct SBuilding {
        static void Describe(engine::TypeBuilder<SBuilding>& type);

        std::string Name;
        std::string CurrentSkin;
        Building::State State{};
        /// The looks the player owns.
        std::vector<std::string> Skins;
    };

    static void Describe(engine::TypeBuilder<BuildingData>& type);

    /// Writes down every building of the town; without a town the records stay as they were.
    void Update() override;
    /// Gives each recorded building of the town its state, look and owned looks. Buildings without a record, and
    /// records of buildings the town no longer has, are left alone.
    void Apply() override;

    std::vector<SBuilding> buildings;
};
