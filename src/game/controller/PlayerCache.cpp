#include "game/GameController.h"

#include "core/Pending.h"

void GameController::CheckIfNeedToGetFBPlayerDataFromServer()
{
    Pending();
}

bool GameController::CheckIfGetFBPlayerFromLocal()
{
    Pending();
    return false;
}

const FBPlayerLevelData* GameController::GetLevelDataFromLocal(int)
{
    Pending();
    return nullptr;
}

void GameController::SaveLevelDataToLocal(const FBPlayerLevelData&)
{
    Pending();
}
