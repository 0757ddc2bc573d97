/*
 * Keeps what a building asks its object to show as lines of text, in the order of the calls, and
 * supplies the settings of one mill for the tests to read. The overrides don't call the base
 * class, so no art is switched.
 */
#include "town/buildings/BuildingProbe.h"

#include "engine/reflect/Describe.h"

using namespace BuildingSettingsSpace;

ENGINE_TYPE(BuildingProbe, BuildingGameObject);

void BuildingProbe::ForceUpdateSkin(const std::string& skinName, BuildingTransitionType transitionType)
{
    shown.push_back("force " + skinName + " " + engine::EnumName(transitionType));
}

void BuildingProbe::UpdateSkin(const std::string& skinName, BuildingTransitionType transitionType)
{
    shown.push_back(skinName + " " + engine::EnumName(transitionType));
}

void BuildingProbe::UpdateCraft(const std::string& craftStageName)
{
    shown.push_back("craft " + craftStageName);
}

BuildingData MillData()
{
    // Makes one look to choose from; the sprite's name follows from the id, so id 7 gives
    // "mill_7".
    const auto look = [](std::string name, int id, Shop::Status status, int price) {
        return StepData{.name = std::move(name),
                        .backofficeId = id,
                        .stepType = StepType::Final,
                        .status = status,
                        .customizationData = {.price = price, .sprite = "mill_" + std::to_string(id)}};
    };
    // The steps are mixed on purpose: default, progress and final ones alternate, so a reader has
    // to sort them by type and can't rely on their position.
    return {.name = "Mill",
            .steps = {{.name = "Mill_Ruin", .backofficeId = 1, .stepType = StepType::Default},
                      {.name = "Mill_Scaffold", .backofficeId = 2, .stepType = StepType::Progress},
                      look("Mill_Red", 3, Shop::Status::unlocked, 300),
                      {.name = "Mill_Old", .backofficeId = 4, .stepType = StepType::Default},
                      {.name = "Mill_Repaired", .backofficeId = 5, .stepType = StepType::Progress},
                      look("Mill_Blue", 6, Shop::Status::unlocked, 500),
                      look("Mill_Gold", 7, Shop::Status::locked, 900)}};
}
