#include "engine/app/Application.h"
#include "game/LevelScene.h"
#include "game/PersistentManagers.h"

int main()
{
    return engine::Application::Run("Orvandel Match", [] {
        CreatePersistentManagers();
        EnterLevelDirectly();
    });
}
