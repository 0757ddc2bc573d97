#include "player/save/sections/AreaData.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "town/map/AreaEpisodeImage.h"

void AreaData::SAreaData::Describe(engine::TypeBuilder<SAreaData>& type)
{
    ENGINE_FIELDS(type, unlocked, key, currentLevel);
}

void AreaData::Describe(engine::TypeBuilder<AreaData>& type)
{
    ENGINE_FIELDS(type, areas, index);
}

void AreaData::Update()
{
    areas.clear();
    if (GameController::HasInstance())
        index = GameController::Instance()->AreaUnlockedIndex;
}

void AreaData::Apply()
{
    if (!GameController::HasInstance())
        return;
    const Ref<GameController> game = GameController::Instance();
    game->AreaUnlockedIndex = index;
    if (game->GameUI && game->GameUI->areaEpisodeImage)
        game->GameUI->areaEpisodeImage->SwitchEpisodeImage(index);
}
