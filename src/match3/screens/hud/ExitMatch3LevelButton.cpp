/*
 * Publishes ExitLevel by name through the reflection table and passes the call straight to
 * GameController, which does the leaving.
 */
#include "match3/screens/hud/ExitMatch3LevelButton.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"

ENGINE_TYPE(ExitMatch3LevelButton, Component);

void ExitMatch3LevelButton::Describe(TypeBuilder<ExitMatch3LevelButton>& type)
{
    ENGINE_METHODS(type, ExitLevel);
}

void ExitMatch3LevelButton::ExitLevel()
{
    GameController::Instance()->QuitMatch3Level();
}
