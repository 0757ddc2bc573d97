#include "game/GameController.h"

#include "core/Pending.h"

Ref<BaseCharacter> GameController::GetCharacterByName(const std::string&) const
{
    Pending();
    return {};
}

void GameController::RemoveCharacterFromScene(const std::string&)
{
    Pending();
}

std::vector<Ref<AnimationObject>> GameController::GetAnimationObjectByName(const std::string&) const
{
    Pending();
    return {};
}
