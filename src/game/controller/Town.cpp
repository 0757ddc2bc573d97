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

Ref<BaseCharacter> GameController::CreateCharacterInScene(const std::string&, const std::string&, Vec3, Vec3, bool)
{
    Pending();
    return {};
}

Ref<BaseCharacter> GameController::CreateInstanceCharacterInScene(const std::string&, const std::string&, Vec3, Vec3,
                                                                  bool)
{
    Pending();
    return {};
}

void GameController::AddAnimationObject(Ref<AnimationObject>)
{
    Pending();
}

std::vector<Ref<AnimationObject>> GameController::GetAnimationObjectByName(const std::string&) const
{
    Pending();
    return {};
}
