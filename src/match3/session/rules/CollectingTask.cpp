/*
 * Does the counting for a goal: CollectAction runs the subclass's flight, and landed items go
 * through CountArrival, which raises the update event and then, once the need is met, the
 * completion event.
 */
#include "match3/session/rules/CollectingTask.h"

#include "match3/board/Utils.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/Busy.h"

namespace Match3Engine {

CollectingTask::CollectingTask(int targetId, int collected, int need)
    : _collectedWithoutFly(collected), _targetId(targetId), _collected(collected), _need(need)
{
}

void CollectingTask::SetCollected(int value)
{
    _collected = value;
    UpdateEventInvoke();
}

void CollectingTask::SetNeed(int value)
{
    _need = value;
    UpdateEventInvoke();
}

bool CollectingTask::CanReplace(int id) const
{
    return id != _targetId || ChipSet::HasChip(id);
}

Routine CollectingTask::CollectAction(CollectItemData data)
{
    // The hold lives in the coroutine's frame, so it lasts until the whole flight has ended.
    const BusyHold hold{Busy::processing};
    co_await DoCollectAction(data);
}

bool CollectingTask::CountArrival(int count)
{
    SetCollected(_collected + count);
    // The flag is swapped only once the need is reached: with a need of 3, arrivals of 2 and 2
    // complete at 4, and later ones just update until ResetTask.
    if (_collected < _need || std::exchange(_completeEventInvoke, true))
        return false;
    CompleteEventInvoke();
    return true;
}

void CollectingTask::Dispose(bool disposing)
{
    if (std::exchange(_disposed, true) || !disposing)
        return;
    OnUpdate.Clear();
    OnComplete.Clear();
}

Vec3 PunchOf(const CollectItemData& data, const std::function<int()>& drawDegrees)
{
    return data.punchDir != Vec3(0) ? data.punchDir
                                    : Utils::Rotate2DVec(Vec3(0, -1, 0), static_cast<float>(drawDegrees()));
}

Vec3 PunchOf(const CollectItemData& data)
{
    return PunchOf(data, [] { return engine::Random::Range(-20, 20); });
}

} // namespace Match3Engine
