#include "game/GameController.h"

#include "core/Pending.h"

Ref<BaseCharacter> GameController::GetCharacterByName(const std::string&) const
{
    Pending();
    return {};
}

std::vector<Ref<AnimationObject>> GameController::GetAnimationObjectByName(const std::string&) const
{
    Pending();
    return {};
}
