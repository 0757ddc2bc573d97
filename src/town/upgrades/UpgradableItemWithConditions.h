#pragma once

#include "player/Price.h"
#include "town/upgrades/UpgradableItem.h"

class ConditionNode;

/// An upgradable item that opens only when the story's conditions hold, with the cutscene that goes with it.
class UpgradableItemWithConditions : public engine::Resource {
public:
    static void Describe(TypeBuilder<UpgradableItemWithConditions>& type);

    /// Whether every condition holds, in order; true without any. Each is brought up to date first.
    bool IsReady() const;

    std::string cutsceneObjectName;
    UpgradableItem upgrade;
    std::vector<Price> prices;
    std::vector<Asset<ConditionNode>> conditions;
};
