/*
 * Moves the listed objects 103 units along x at creation, if the player's highest match-3 level
 * has reached the one in the game settings.
 */
#include "ui/effects/OffsetTools.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/ProgressData.h"

namespace {
constexpr Vec3 Offset{103, 0, 0};
}

ENGINE_TYPE(OffsetTools, Component);

void OffsetTools::Describe(TypeBuilder<OffsetTools>& type)
{
    ENGINE_FIELDS(type, listItems);
}

void OffsetTools::OnCreate()
{
    // A level equal to the setting already counts. The test isn't repeated, so a level gained
    // later moves nothing until the component is created again.
    if (GameController::GetProgress().MaxMatch3Level < ResourceManager::GetGameSettings()->facebookOpenLevel)
        return;
    for (const Ref<SceneObject>& item : listItems)
        item->SetLocalPosition(item->LocalPosition() + Offset);
}
