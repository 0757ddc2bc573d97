/*
 * Loads the birds' database at start and makes one spawn attempt for each bird up to its maximum
 * count. Each attempt picks a random kind, creates a character of it and moves it to a named point
 * of that character's own waypoint graph. Without a database nothing is spawned.
 */
#include "town/map/BirdsController.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MovementController.h"
#include "town/characters/waypoints/WaypointPathfinder.h"
#include "town/map/Passers.h"

ENGINE_TYPE(BirdsController, Component);

void BirdsController::Describe(TypeBuilder<BirdsController>& type)
{
    ENGINE_FIELDS(type, dataBaseName);
}

void BirdsController::OnStart()
{
    dataBase = Passers::PassersDataBase::Load(dataBaseName);
    if (!dataBase)
        return;
    for (int bird = 0; bird < dataBase->countOnScene.max; ++bird) {
        // SpawnBird puts currentCount into the bird's name, so the count goes up only afterwards
        // and the first name ends in 0.
        SpawnBird(*dataBase->GetRandomPasserData());
        ++currentCount;
    }
}

void BirdsController::SpawnBird(Passers::PassersData& kind)
{
    const Ref<GameController> game = GameController::Instance();
    if (!game)
        return;
    const std::string instanceName = kind.characterName + " " + std::to_string(currentCount);
    const Ref<BaseCharacter> bird =
        game->CreateInstanceCharacterInScene(kind.characterName, instanceName, Vec3(0), Vec3(0), true);
    if (!bird)
        return;
    // A bird whose template lost its waypoint graph has no way in: the town stays without it.
    if (!bird->MovementController || !bird->MovementController->pathfinder) {
        engine::LogError("{} has no waypoint graph to fly into the town on", instanceName);
        return;
    }
    // The spawn data supplies a point's name and the graph turns it into a position, which is why
    // the graph is checked first.
    const Passers::SpawnData& place = kind.GetRandomSpawnPosition();
    bird->SetPosition(bird->MovementController->pathfinder->GetNamedPoint(place.name));
}
