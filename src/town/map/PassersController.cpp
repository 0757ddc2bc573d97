/*
 * Keeps passers-by coming into the town through delayed spawns: the start queues a few, and the
 * removal of a character queues another. A spawn draws a kind, waits again if that kind cannot
 * appear now, and otherwise creates the character, places it at a named waypoint and subscribes to
 * its removal.
 */
#include "town/map/PassersController.h"

#include "core/InvokeHelper.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"
#include "town/map/Passers.h"

ENGINE_TYPE(PassersController, Component);

void PassersController::Describe(TypeBuilder<PassersController>& type)
{
    ENGINE_FIELDS(type, dataBaseName, pathfinder);
}

// The minimum is cut to a whole number: 2.7 queues two spawns. Without a database nothing is
// queued, so Spawn and DelayedSpawn can rely on having one.
void PassersController::OnStart()
{
    dataBase = Passers::PassersDataBase::Load(dataBaseName);
    if (!dataBase)
        return;
    for (int spawn = 0; spawn < static_cast<int>(dataBase->countOnScene.min); ++spawn)
        DelayedSpawn();
}

void PassersController::OnDestroy()
{
    const bool hasGame = GameController::HasInstance();
    for (const auto& [name, character] : _characters) {
        if (!character)
            continue;
        // Unsubscribed before the removal, because OnCharacterRemoved would erase from the map
        // that this loop walks and would queue a new passer-by.
        character->OnRemoveCharacter.Remove(this, &PassersController::OnCharacterRemoved);
        if (hasGame)
            GameController::Instance()->RemoveCharacterFromScene(name);
        else
            engine::Destroy(character->Owner());
    }
    _characters.clear();
    isDestroy = true;
}

void PassersController::DelayedSpawn()
{
    // Each waits its own while; one that comes due after the controller has gone does nothing.
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            if (self)
                self->Spawn();
        },
        dataBase->delay.GetRandom());
}

void PassersController::Spawn()
{
    // The limit is checked when a wait ends, since several waits may run at once. With a maximum
    // of 3 and three already out, this one ends without queueing another.
    if (isDestroy || currentCount >= dataBase->countOnScene.max)
        return;
    const Asset<Passers::PassersData> kind = dataBase->GetRandomPasserData();
    // The character's name is also the key in the map, so a kind is out at most once at a time. A
    // kind that is barred now costs another full wait, after which a kind is drawn afresh.
    if (!kind->IsAvailable() || _characters.contains(kind->characterName)) {
        DelayedSpawn();
        return;
    }
    const Passers::SpawnData& place = kind->GetRandomSpawnPosition();
    const Ref<GameController> game = GameController::Instance();
    const Ref<BaseCharacter> character =
        game ? game->CreateCharacterInScene(kind->characterName, kind->characterName, Vec3(0), Vec3(0), true) : nullptr;
    // Without a character to place, the town stays without this passer-by.
    if (!character)
        return;
    // A walker whose template lost its waypoint graph has no way in: the town stays without this passer-by.
    if (!character->MovementController || !character->MovementController->pathfinder) {
        engine::LogError("{} has no waypoint graph to come into the town on", kind->characterName);
        return;
    }
    character->SetPosition(character->MovementController->pathfinder->GetNamedPoint(place.name));
    character->OnRemoveCharacter.Add(this, &PassersController::OnCharacterRemoved);
    if (character->CharacterAI)
        character->CharacterAI->passerData = kind;
    _characters[kind->characterName] = character;
    ++currentCount;
}

// Relies on the character carrying the name under which Spawn stored it; erasing that entry lets
// the kind be drawn again.
void PassersController::OnCharacterRemoved(Ref<BaseCharacter> character)
{
    _characters.erase(character->characterName);
    DelayedSpawn();
    --currentCount;
}
