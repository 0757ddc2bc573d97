#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"

/// Whether a town building is built, or is not; a customizable building counts as built. An unknown building keeps
/// the last result.
class ActionConditionBuildingComplite : public ActionConditionBase {
public:
    void Update() override;

    std::string BuildingName;
    bool IsBuilded = true;
};

/// Whether a town building shows a skin; false for an unknown building.
class ActionConditionBuildingCurrentSkin : public ActionConditionBase {
public:
    void Update() override;

    std::string BuildingName;
    std::string BuildingCurrentSkin;
};

/// "buildingcreated": a stored `ActionConditionBuildingComplite`.
class BuildingCompliteNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<BuildingCompliteNode>& type);

    std::string Type() const override { return "buildingcreated"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string buildingName;
    bool isBuilded = true;
};

/// "buildingcurrentskin": a stored `ActionConditionBuildingCurrentSkin`.
class BuildingCurrentSkinNode : public ConditionNode {
public:
    static void Describe(TypeBuilder<BuildingCurrentSkinNode>& type);

    std::string Type() const override { return "buildingcurrentskin"; }
    std::shared_ptr<ActionConditionBase> GetCondition() const override;

    std::string buildingName;
    std::string buildingCurrentSkin;
};
