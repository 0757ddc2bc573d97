#include "player/save/sections/AreaData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"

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
    if (GameController::HasInstance())
        GameController::Instance()->AreaUnlockedIndex = index;
    Pending(); // The main screen shows that area's picture.
}
