#pragma once

#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "support/EngineTest.h"

/// A test of a new player, with the managers that outlive scenes.
class PlayerTest : public EngineTest {
protected:
    PlayerTest()
    {
        Local().ClearSave();
        CreatePersistentManagers();
    }

    static GameController& Game() { return *GameController::Instance(); }
    static StorageController& Storage() { return *StorageController::Instance(); }
    static ProgressData& Progress() { return Storage().Progress(); }
    static LocalStorage& Local() { return GlobalStorageController::Instance().LocalStorage; }

    /// Drops all that was not saved, as ending and starting the game does.
    static void Restart()
    {
        engine::DestroyImmediately(Game().Owner());
        Local().ClearSave();
        CreatePersistentManagers();
    }
};
