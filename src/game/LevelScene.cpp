#include "game/LevelScene.h"

#include "engine/scene/Scenes.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/hud/HUDController.h"

void EnterLevelDirectly()
{
    Match3Engine::LevelLoadController::SetCurrentLevelNum();
    engine::Scenes::Load("Match3Scene");
    HUDController::Instance()->StageZoomInPhase();
}
