#pragma once

#include "player/save/BaseData.h"
#include "town/buildings/Building.h"

/// A section of the save that is only carried along.
class BuildingData : public BaseData {
public:
    struct SBuilding {
        static void Describe(engine::TypeBuilder<SBuilding>& type);

        std::string Name;
        std::string CurrentSkin;
        Building::State State{};
        std::vector<std::string> Skins;
    };

    static void Describe(engine::TypeBuilder<BuildingData>& type);

    std::vector<SBuilding> buildings;
};
