// The kinds of passers-by and birds that live in the town on their own, and the databases they are drawn from.
#pragma once

#include "core/collections/WeightedCollection.h"
#include "engine/assets/Assets.h"
#include "town/characters/waypoints/PathfinderManager.h"

class ActionConditionBase;
class ConditionNode;

namespace Passers {

/// A range of reals.
struct MinMaxValue {
    static void Describe(engine::TypeBuilder<MinMaxValue>& type);

    /// Uniform between the two.
    float GetRandom() const;

    float min = 0;
    float max = 0;
};

/// An idle action that a passer-by's behaviour may do, by its name.
struct IdleActionData : IWeightObject {
    static void Describe(engine::TypeBuilder<IdleActionData>& type);

    float Weight() const override { return weight; }

    std::string name;
    float weight = 0;
};

/// A named waypoint where a passer-by may appear.
struct SpawnData : IWeightObject {
    static void Describe(engine::TypeBuilder<SpawnData>& type);

    float Weight() const override { return weight; }

    std::string name;
    float weight = 0;
};

/// One kind of passer-by: its character, where it appears and what it does.
class PassersData : public engine::Resource, public IWeightObject {
public:
    static void Describe(engine::TypeBuilder<PassersData>& type);

    float Weight() const override { return weight; }

    /// The runtime conditions, made from the stored ones on first use.
    const std::vector<std::shared_ptr<ActionConditionBase>>& Conditions();
    /// Evaluates every condition anew; true when all hold, or when there are none.
    bool IsAvailable();
    bool CanGetRandomAction() const { return !logicCollection.Collection().empty(); }
    IdleActionData& GetRandomAction() { return logicCollection.GetRandomWeightedItem(); }
    SpawnData& GetRandomSpawnPosition() { return spawnCollection.GetRandomWeightedItem(); }

    std::vector<engine::Asset<ConditionNode>> conditions;
    /// The waypoint zone of the kind, for the designers.
    PathfinderManager::WaypointsZone zone{};
    /// The character's template, and its name in the town.
    std::string characterName;
    float weight = 1;
    WeightedCollection<IdleActionData> logicCollection;
    WeightedCollection<SpawnData> spawnCollection;

private:
    std::vector<std::shared_ptr<ActionConditionBase>> m_Conditions;
    bool conditionsBuilt = false;
};

/// The kinds of one spawner, how many of them are out at once, and how long a free place waits.
class PassersDataBase : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<PassersDataBase>& type);

    /// The database of that name; none without the content loader, or with a warning when there is no such database.
    static engine::Asset<PassersDataBase> Load(const std::string& name);

    engine::Asset<PassersData> GetRandomPasserData() { return data.GetRandomWeightedItem(); }

    WeightedCollection<engine::Asset<PassersData>> data;
    MinMaxValue countOnScene;
    /// Seconds between a free place and the next appearance.
    MinMaxValue delay;
};

} // namespace Passers
