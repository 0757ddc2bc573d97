#pragma once

#include "town/buildings/Building.h"
#include "town/buildings/BuildingGameObject.h"
#include "town/buildings/BuildingsSettings.h"

/// A building object that writes down what it is asked to show: "LOOK TRANSITION", "force LOOK TRANSITION" for an
/// immediate change, "craft STAGE".
class BuildingProbe : public BuildingGameObject {
public:
    void ForceUpdateSkin(const std::string& skinName, BuildingTransitionType transitionType) override;
    void UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType) override;
    void UpdateCraft(const std::string& craftStageName) override;

    /// What it was asked to show since the last call.
    std::vector<std::string> Take() { return std::exchange(shown, {}); }

private:
    std::vector<std::string> shown;
};

/// A mill: an old look twice over (the second counts), two construction stages, and three looks to choose from, the
/// last of them locked.
BuildingSettingsSpace::BuildingData MillData();
