/*
 * Tests the state of a town building for cutscene stages. A stored node carries the building's
 * name and the wanted value, and `GetCondition` copies them into a runtime condition. That
 * condition's `Update` looks the building up by name every time and records the outcome, so no
 * building is held between updates.
 */
#include "cutscenes/conditions/BuildingConditions.h"

#include "cutscenes/NodeGroupAttribute.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"

ENGINE_TYPE(BuildingCompliteNode, ConditionNode);
ENGINE_TYPE(BuildingCurrentSkinNode, ConditionNode);

static const NodeGroupAttribute groups[] = {
    NodeGroupAttribute::File<BuildingCompliteNode>(NodeGroupAttribute::GroupConstants::BUILDING),
    NodeGroupAttribute::File<BuildingCurrentSkinNode>(NodeGroupAttribute::GroupConstants::BUILDING),
};

namespace {

std::shared_ptr<Building> FindBuilding(const std::string& name)
{
    // A missing game or missing locations also end in null, so callers need just one check.
    const auto game = GameController::Instance();
    const auto locations = game ? game->Locations() : nullptr;
    return locations ? locations->GetBuildingByName(name) : nullptr;
}

} // namespace

void ActionConditionBuildingComplite::Update()
{
    const auto building = FindBuilding(BuildingName);
    if (!building)
        return;
    const bool built = building->IsCustomizable() || building->IsBuilded();
    // Comparing lets one condition test for either state: a customizable building with `IsBuilded`
    // false gives true == false, so the condition does not hold.
    _state = built == IsBuilded;
}

void ActionConditionBuildingCurrentSkin::Update()
{
    const auto building = FindBuilding(BuildingName);
    _state = building && building->CurrentSkin() == BuildingCurrentSkin;
}

void BuildingCompliteNode::Describe(TypeBuilder<BuildingCompliteNode>& type)
{
    ENGINE_FIELDS(type, buildingName, isBuilded);
}

std::shared_ptr<ActionConditionBase> BuildingCompliteNode::GetCondition() const
{
    // Each call makes a new object, so conditions from one node share no result, and later edits
    // to the node do not reach them.
    const auto condition = std::make_shared<ActionConditionBuildingComplite>();
    condition->BuildingName = buildingName;
    condition->IsBuilded = isBuilded;
    return condition;
}

void BuildingCurrentSkinNode::Describe(TypeBuilder<BuildingCurrentSkinNode>& type)
{
    ENGINE_FIELDS(type, buildingName, buildingCurrentSkin);
}

std::shared_ptr<ActionConditionBase> BuildingCurrentSkinNode::GetCondition() const
{
    const auto condition = std::make_shared<ActionConditionBuildingCurrentSkin>();
    condition->BuildingName = buildingName;
    condition->BuildingCurrentSkin = buildingCurrentSkin;
    return condition;
}
