#include "player/save/sections/ZephyPassDatas.h"

#include "engine/reflect/Describe.h"
#include "events/pass/ZephyPassController.h"
#include "events/pass/ZephyPassPressSettings.h"

void ZephyPassDatas::ZephyPassData::Describe(engine::TypeBuilder<ZephyPassData>& type)
{
    ENGINE_FIELDS(type, currentquestIndex, PayInformation, currentStepCollected, currentStepGoal, IconSlider,
                  currentStepRewardBoxSize);
}

void ZephyPassDatas::Describe(engine::TypeBuilder<ZephyPassDatas>& type)
{
    ENGINE_FIELDS(type, CurrentZephyPassEndingTime, LastZephyPassEndingTime, freeclain, payclain, PassToday,
                  collectlastlevel);
}

void ZephyPassDatas::Repair(engine::ReadContext& context)
{
    using Scope = engine::ReadContext::Scope;
    // A claim list short of a step has lost claims, which the last good copy may still hold.
    for (auto [claims, name] : {std::pair{&freeclain, "freeclain"}, std::pair{&payclain, "payclain"}}) {
        if (claims->size() >= StepCount)
            continue;
        const Scope scope(context, name);
        context.OutOfRange(
            fmt::format("{} claims of {} steps, and the others are taken as not claimed", claims->size(), StepCount));
        claims->resize(StepCount);
    }
    const auto atLeastNothing = [&context](int& count, std::string_view name) {
        if (count >= 0)
            return;
        const Scope scope(context, name);
        context.OutOfRange(fmt::format("{} is out of range, and 0 is taken", count));
        count = 0;
    };
    {
        const Scope today(context, "PassToday");
        atLeastNothing(PassToday.currentquestIndex, "currentquestIndex");
        atLeastNothing(PassToday.currentStepCollected, "currentStepCollected");
    }
    atLeastNothing(collectlastlevel, "collectlastlevel");
}

void ZephyPassDatas::Update()
{
    if (!ZephyPassController::HasInstance())
        return;
    const auto pass = ZephyPassController::Instance();
    CurrentZephyPassEndingTime = pass->CurrentZephyPassEndingTime;
    LastZephyPassEndingTime = pass->LastZephyPassEndingTime;
    PassToday = pass->ZephyDatas;
    collectlastlevel = pass->collectlastlevel;
}

void ZephyPassDatas::Apply()
{
    if (!ZephyPassController::HasInstance())
        return;
    const auto pass = ZephyPassController::Instance();
    pass->CurrentZephyPassEndingTime = CurrentZephyPassEndingTime;
    pass->LastZephyPassEndingTime = LastZephyPassEndingTime;
    pass->collectlastlevel = collectlastlevel;
    // What the save keeps of today is the step and its points; the tracks, and the step's goal and gifts, come from
    // the settings of this run.
    pass->ZephyDatas = pass->GetQuestFromConfigure();
    // A save that has never had a period starts its first one now.
    if (CurrentZephyPassEndingTime == 0)
        pass->CheckZephyPassReset();
}

namespace engine {

void Codec<ZephyPassDatas>::Read(ZephyPassDatas& value, const Json& json, ReadContext& context)
{
    try {
        TypeOf<ZephyPassDatas>().Read(&value, json, context);
    } catch (const Error& error) {
        LogWarning("the season pass's section of the save is damaged, and starts afresh: {}", error.what());
        value = ZephyPassDatas();
    }
    value.Repair(context);
}

Json Codec<ZephyPassDatas>::Write(const ZephyPassDatas& value)
{
    return TypeOf<ZephyPassDatas>().Write(&value);
}

} // namespace engine
