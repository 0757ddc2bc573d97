/*
 * Describes the weighted data from which passers-by are drawn and decides whether a kind may
 * appear now. The stored condition nodes of a kind become runtime conditions at the first question
 * and are reused after that. Databases are fetched by name through the content loader.
 */
#include "town/map/Passers.h"

#include "content/AssetBundlesLoader.h"
#include "cutscenes/ActionConditionBase.h"
#include "cutscenes/ConditionNode.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

using namespace engine;

namespace Passers {

ENGINE_TYPE(PassersData, Resource);
ENGINE_TYPE(PassersDataBase, Resource);

void MinMaxValue::Describe(TypeBuilder<MinMaxValue>& type)
{
    ENGINE_FIELDS(type, min, max);
}

float MinMaxValue::GetRandom() const
{
    return Random::Range(min, max);
}

void IdleActionData::Describe(TypeBuilder<IdleActionData>& type)
{
    ENGINE_FIELDS(type, name, weight);
}

void SpawnData::Describe(TypeBuilder<SpawnData>& type)
{
    ENGINE_FIELDS(type, name, weight);
}

void PassersData::Describe(TypeBuilder<PassersData>& type)
{
    ENGINE_FIELDS(type, conditions, zone, characterName, weight, logicCollection, spawnCollection);
}

const std::vector<std::shared_ptr<ActionConditionBase>>& PassersData::Conditions()
{
    if (!conditionsBuilt) {
        // The flag, not the size of the list, marks the work as done, so that a kind without
        // conditions is not walked again on each call. Nodes added to `conditions` later are not
        // picked up.
        conditionsBuilt = true;
        // An empty entry asks for nothing; a node that yields no condition cannot be met.
        for (const Asset<ConditionNode>& node : conditions) {
            if (node)
                m_Conditions.push_back(node->GetCondition());
        }
    }
    return m_Conditions;
}

bool PassersData::IsAvailable()
{
    const auto& built = Conditions();
    // All are updated before the first is read: all_of stops at the first that fails, so updating
    // inside it would leave the rest stale.
    for (const auto& condition : built) {
        if (condition)
            condition->Update();
    }
    return std::ranges::all_of(built, [](const auto& condition) { return condition && condition->GetState(); });
}

void PassersDataBase::Describe(TypeBuilder<PassersDataBase>& type)
{
    ENGINE_FIELDS(type, data, countOnScene, delay);
}

Asset<PassersDataBase> PassersDataBase::Load(const std::string& name)
{
    if (!AssetBundlesLoader::HasInstance())
        return nullptr;
    const auto database = AssetBundlesLoader::GetPasserDataBase<PassersDataBase>(name);
    if (!database)
        LogWarning("no passers database {}", name);
    return database;
}

} // namespace Passers
