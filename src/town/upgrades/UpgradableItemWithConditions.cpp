/*
 * Decides whether an item may open by asking its condition nodes in list order. The first
 * condition that fails ends the check, so those after it are neither fetched nor updated in that
 * call.
 */
#include "town/upgrades/UpgradableItemWithConditions.h"

#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(UpgradableItemWithConditions, engine::Resource);

void UpgradableItemWithConditions::Describe(TypeBuilder<UpgradableItemWithConditions>& type)
{
    ENGINE_FIELDS(type, cutsceneObjectName, upgrade, prices, conditions);
}

bool UpgradableItemWithConditions::IsReady() const
{
    for (const Asset<ConditionNode>& node : conditions) {
        // An empty entry asks for nothing; a node that yields no condition cannot be met.
        if (!node)
            continue;
        const auto condition = node->GetCondition();
        if (!condition)
            return false;
        // The update must precede GetState, or the answer could rest on an outdated state.
        condition->Update();
        if (!condition->GetState())
            return false;
    }
    return true;
}
