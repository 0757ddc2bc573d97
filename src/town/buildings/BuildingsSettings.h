#pragma once

#include "core/Basics.h"
#include "town/shop/ShopStatus.h"

namespace BuildingSettingsSpace {

/// What a step of a building is: its first look, a stage of its construction or repair, or a look the player may
/// choose.
ENGINE_ENUM(StepType, Default, Progress, Final);

/// How a look is offered in the customization window.
struct CustomizationData {
    static void Describe(TypeBuilder<CustomizationData>& type);

    /// In coins.
    int price = 0;
    /// The picture of the look in the customization window.
    std::string sprite;
};

/// One look of a building. Its name is that of the scene object or skin component that shows it.
struct StepData {
    static void Describe(TypeBuilder<StepData>& type);

    std::string name;
    /// The product id that the back office knows the look by.
    int backofficeId = 0;
    StepType stepType = StepType::Default;
    /// Whether the look can be had at first; for looks of `Final` steps.
    Shop::Status status = Shop::Status::unlocked;
    CustomizationData customizationData;
};

/// A building of the town and all its looks. Its name is the `buildingName` of its scene object.
struct BuildingData {
    static void Describe(TypeBuilder<BuildingData>& type);

    std::string name;
    /// One `Default` step (of several, the last counts); names are unique among the `Progress` steps and among the
    /// `Final` steps.
    std::vector<StepData> steps;
};

/// Every building of the town, in order. The asset "BuildingsSettings".
class BuildingsSettings : public engine::Resource {
public:
    static void Describe(TypeBuilder<BuildingsSettings>& type);

    std::vector<BuildingData> building;
};

} // namespace BuildingSettingsSpace
