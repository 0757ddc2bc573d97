#include "game/LevelScene.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/SceneLoader.h"
#include "match3/level/FieldCamera.h"
#include "match3/level/LevelLoadController.h"
#include "match3/screens/hud/HUDController.h"
#include "ui/windows/UIMainController.h"

void EnterLevelDirectly()
{
    Match3Engine::LevelLoadController::SetCurrentLevelNum();
    if (SceneLoader::HasInstance()) {
        SceneLoader::Instance()->LastSceneName = SceneLoader::Town;
        SceneLoader::Instance()->CurrentSceneName = SceneLoader::Level;
    }
    engine::Scenes::Load(SceneLoader::Level);
    // Without a camera the windows would be drawn over everything, also over the wallet that belongs on top of them.
    UIMainController::Instance()->GetComponent<engine::Canvas>()->SetWorldCamera(
        Match3Engine::FieldCamera::Instance()->Camera());
    HUDController::Instance()->StageZoomInPhase();
}
