#include "player/save/sections/DailyBonusData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

void DailyBonusData::Describe(engine::TypeBuilder<DailyBonusData>& type)
{
    ENGINE_FIELDS(type, IsFueShown, IsFueShownStarReward, IsFueShownMapReward, IsFueShownRndLevelReward, day, lastTime,
                  index);
}

void DailyBonusData::Update()
{
    Pending();
}

void DailyBonusData::Apply()
{
    Pending();
}
