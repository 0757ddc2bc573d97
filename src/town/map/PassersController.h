#pragma once

#include "core/Basics.h"
#include "engine/data/OrderedMap.h"

class BaseCharacter;
class WaypointPathfinder;

namespace Passers {
class PassersData;
class PassersDataBase;
} // namespace Passers

/// Lets passers-by walk into the town and out again: it keeps between the database's least and most of them about,
/// and a while after one has gone, another comes.
class PassersController : public Component {
public:
    static void Describe(TypeBuilder<PassersController>& type);

    void OnStart() override;
    /// Takes its passers-by out of the town with it.
    void OnDestroy() override;

    int CurrentCount() const { return currentCount; }

    /// The passers database asset.
    std::string dataBaseName;
    /// The graph of the town's paths, for the designers.
    Asset<WaypointPathfinder> pathfinder;

private:
    void DelayedSpawn();
    void Spawn();
    void OnCharacterRemoved(Ref<BaseCharacter> character);

    Asset<Passers::PassersDataBase> dataBase;
    int currentCount = 0;
    engine::OrderedMap<std::string, Ref<BaseCharacter>> _characters;
    bool isDestroy = false;
};
