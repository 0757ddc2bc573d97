#include "game/GameController.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(GameController, engine::Component);

void GameController::Init()
{
    Pending();
}
