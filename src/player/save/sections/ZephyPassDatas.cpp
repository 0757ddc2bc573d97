#include "player/save/sections/ZephyPassDatas.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

void ZephyPassDatas::ZephyPassData::Describe(engine::TypeBuilder<ZephyPassData>& type)
{
    ENGINE_FIELDS(type, currentquestIndex, PayInformation, currentStepCollected, currentStepGoal, IconSlider,
                  currentStepRewardBoxSize);
}

void ZephyPassDatas::Describe(engine::TypeBuilder<ZephyPassDatas>& type)
{
    ENGINE_FIELDS(type, CurrentZephyPassEndingTime, LastZephyPassEndingTime, freeclain, payclain, PassToday);
}

void ZephyPassDatas::Update()
{
    Pending();
}

void ZephyPassDatas::Apply()
{
    Pending();
}
