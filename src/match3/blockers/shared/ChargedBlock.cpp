/*
 * Charges a block through a hidden goal and sets it off once. CreateTask, run at session start,
 * ties the task's updates to SetBottleCount and its completion to OnTaskComplete, which calls
 * Activate now or after a delay. Activate checks the charge itself, so a call that comes too early
 * does nothing.
 */
#include "match3/blockers/shared/ChargedBlock.h"

#include "engine/reflect/Describe.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/TargetHiddenTask.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ChargedBlock, Block);

void ChargedBlock::Describe(TypeBuilder<ChargedBlock>& type)
{
    ENGINE_FIELDS(type, targetColor, activateCount);
    ENGINE_METHODS(type, Activate);
}

void ChargedBlock::SetBottleCount(int value)
{
    if (value < 0)
        return;
    _bottleCount = value;
    UpdateBottle();
}

void ChargedBlock::Activate()
{
    if (_bottleCount < activateCount || _activated)
        return;
    // Set before the routine starts, so a second call cannot start GoOff again.
    _activated = true;
    StartRoutine(GoOff());
}

void ChargedBlock::OnDestroy()
{
    Block::OnDestroy();
    // The block may go before the session starts, and the event must not call it then.
    SessionAssistant::OnSessionStart.RemoveAll(this);
    _activateTask.Dispose();
}

void ChargedBlock::ChargeFromSessionStart(Ref<SceneObject> target, int targetType, float delay)
{
    chargeTarget = target;
    chargeTargetType = targetType;
    activationDelay = delay;
    SessionAssistant::OnSessionStart.Add(this, &ChargedBlock::CreateTask);
}

void ChargedBlock::CreateTask()
{
    // One task for each request: a later session start must not open another.
    SessionAssistant::OnSessionStart.RemoveAll(this);
    // A task that needs nothing takes no chip, and so would never complete.
    const auto task = _activateTask.Open(targetColor, std::max(activateCount, 1), chargeTarget, chargeTargetType);
    // In a level without a collecting logic there is no task, and the count stays as it is.
    if (!task)
        return;
    task->OnUpdate.Add(this, [this](CollectingTask& updated) { SetBottleCount(updated.Collected()); });
    task->OnComplete.Add(this, [this](CollectingTask&) { OnTaskComplete(); });
    OnTaskCreated();
}

void ChargedBlock::OnTaskComplete()
{
    // The exchange lets the first completion through and stops repeats, which would start a second
    // delay.
    if (std::exchange(isTaskComplete, true))
        return;
    if (activationDelay > 0)
        StartRoutine(ActivateLater());
    else
        Activate();
}

Routine ChargedBlock::ActivateLater()
{
    {
        // If the last move has charged it, the level is not lost yet.
        const BusyHold hold{Busy::processing};
        co_await Seconds(activationDelay);
    }
    Activate();
}

} // namespace Match3Engine
