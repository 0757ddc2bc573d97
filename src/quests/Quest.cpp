#include "quests/Quest.h"

#include "core/DateTimeUtils.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"

#include <algorithm>

long long Quest::GetRemainingTime() const
{
    return std::max<long long>(0, EndTime - DateTimeUtils::GetCurrentTime());
}

int Quest::GetSkipPrice() const
{
    if (!GameController::HasInstance() || !GameController::Instance()->GameSettings())
        return 0;
    return GameController::Instance()->GameSettings()->GetSpeedUpPrice(static_cast<int>(GetRemainingTime()));
}

bool Quest::SkipTimer()
{
    if (!GameController::HasInstance())
        return false;
    const auto game = GameController::Instance();
    const int price = GetSkipPrice();
    if (price > 0 && !game->TrySpendCoins(price))
        return false;
    Duration = 0;
    const auto building = game->Locations() ? game->Locations()->GetBuildingByName(TimedBuilding) : nullptr;
    if (building)
        building->BuildTimerTimeout(true);
    TimerActive = false;
    if (StorageController::HasInstance())
        StorageController::Instance()->SaveAll();
    return true;
}
