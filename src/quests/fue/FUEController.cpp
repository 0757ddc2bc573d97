#include "quests/fue/FUEController.h"

#include "core/CoreExtensions.h"
#include "engine/data/Strings.h"
#include "player/StorageController.h"

std::string FUEController::GetUnlockBoosterFUEKey(BoosterType type)
{
    return "unlock_booster_" + engine::ToLower(engine::EnumName(type));
}

void FUEController::ScheduleFUE(const std::string& fueName)
{
    CoreExtensions::MergeList(StorageController::Instance()->Progress().ScheduledFUEs, {fueName});
}
