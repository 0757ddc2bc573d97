/*
 * Flies a copy of a collected item to `target` and counts it after landing. `DoCollectAction`
 * starts the flight and hands its length to `AwaitLanding`, which times the event, the removal of
 * the copy and the wait by target type.
 */
#include "match3/session/rules/TargetHiddenTask.h"

#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

using namespace engine;

namespace Match3Engine {

TargetHiddenTask::TargetHiddenTask(int targetId, int need) : CollectingTask(targetId, need)
{
    Log("TargetHiddenTask = targetid={} , need={}", targetId, need);
}

bool TargetHiddenTask::FliesIntoBottle() const
{
    return taskTargetType == ChipType::ColorBottle || taskTargetType == ChipType::Curtain;
}

Routine TargetHiddenTask::DoCollectAction(CollectItemData data)
{
    BusyHold collecting{Busy::isCollecting};
    ++_collectedWithoutFly;
    const auto animations = AnimationAssistant::main;
    const auto copy = CollectLevelLogic::GetFlyingCopy(data);
    const Vec3 punch = PunchOf(data);
    const Vec3 goal = target->WorldPosition();
    co_await AwaitLanding(copy,
                          FliesIntoBottle()
                              ? animations->CollectChipFlyToColorBottle(copy, goal, punch * 0.4f, 0.36f)
                              : animations->CollectChipFlyTo(copy, goal, punch * PunchStrength, UpScaleOf(data), true));
    // Released before the count, so whatever `CountArrival` sets off no longer finds this hold.
    collecting.Release();
    CountArrival();
}

Routine TargetHiddenTask::AwaitLanding(Ref<SceneObject> copy, float flight)
{
    const float seconds = std::max(flight, 0.f);
    if (taskTargetType == ChipType::Lawnmower || taskTargetType == ChipType::Unicorn) {
        // The event comes half a second before landing. A flight of 2 waits 1.5, fires, then waits
        // 0.7, and the copy goes at 2.1. A flight of 0.3 fires at once.
        const float approach = std::clamp(flight - 0.5f, 0.f, 10.f);
        co_await Seconds(approach);
        PrepareEventInvoke();
        Destroy(copy, 0.6f);
        co_await Seconds(seconds - approach + 0.2f);
    } else if (FliesIntoBottle()) {
        // Here the event fires as the flight starts. A flight of 2 removes the copy after 2.1
        // seconds; one shorter than 1 still keeps it for 1.1.
        PrepareEventInvoke();
        Destroy(copy, std::clamp(flight - 1, 0.f, 10.f) + 1.1f);
        co_await Seconds(seconds);
    } else {
        Log("默认隐藏任务，可能需要额外处理");
        Destroy(copy, flight + 0.1f);
        co_await Seconds(seconds + 0.2f);
    }
}

void TargetHiddenTask::Dispose(bool disposing)
{
    if (disposing)
        target = nullptr;
    CollectingTask::Dispose(disposing);
}

} // namespace Match3Engine
