/*
 * Copies the daily bonus between its controller and the save, field by field. Update takes the
 * controller's values into the record and Apply gives them back. Both must cover the same fields
 * as Describe, or a value would be lost on one of the ways.
 */
#include "player/save/sections/DailyBonusData.h"

#include "engine/reflect/Describe.h"
#include "events/daily/DailyBonusController.h"

void DailyBonusData::Describe(engine::TypeBuilder<DailyBonusData>& type)
{
    ENGINE_FIELDS(type, IsFueShown, IsFueShownStarReward, IsFueShownMapReward, IsFueShownRndLevelReward, day, lastTime,
                  index);
}

void DailyBonusData::Update()
{
    // Without a controller the record keeps its last values, so defaults don't replace the
    // progress.
    if (!DailyBonusController::HasInstance())
        return;
    const DailyBonusController& bonus = *DailyBonusController::Instance();
    IsFueShown = bonus.IsFueShown;
    IsFueShownStarReward = bonus.IsFueShownStarReward;
    IsFueShownMapReward = bonus.IsFueShownMapReward;
    IsFueShownRndLevelReward = bonus.IsFueShownRndLevelReward;
    day = bonus.day;
    lastTime = bonus.lastTime;
    index = bonus.index;
}

void DailyBonusData::Apply()
{
    // With no controller there is nothing to fill, and the record stays ready for a later call.
    if (!DailyBonusController::HasInstance())
        return;
    DailyBonusController& bonus = *DailyBonusController::Instance();
    bonus.IsFueShown = IsFueShown;
    bonus.IsFueShownStarReward = IsFueShownStarReward;
    bonus.IsFueShownMapReward = IsFueShownMapReward;
    bonus.IsFueShownRndLevelReward = IsFueShownRndLevelReward;
    bonus.day = day;
    bonus.lastTime = lastTime;
    bonus.index = index;
}
