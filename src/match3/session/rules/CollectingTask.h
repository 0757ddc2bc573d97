#pragma once

#include "match3/board/chips/CollectItemData.h"

namespace Match3Engine {

/// Counts the collected items of one kind. It counts each twice: as accepted when its flight starts, and as
/// `Collected` when it lands. Make one with `std::make_shared`.
class CollectingTask : public std::enable_shared_from_this<CollectingTask> {
public:
    CollectingTask(int targetId, int need) : CollectingTask(targetId, 0, need) {}
    CollectingTask(int targetId, int collected, int need);
    virtual ~CollectingTask() = default;

    int TargetId() const { return _targetId; }
    void SetTargetId(int value) { _targetId = value; }
    int Collected() const { return _collected; }
    void SetCollected(int value);
    int Need() const { return _need; }
    void SetNeed(int value);

    /// The level is not won without it.
    virtual bool IsNeedToComplete() const = 0;
    /// It shows on the goal panel.
    virtual bool Main() const = 0;
    /// Enough items are on their way; it takes no more.
    virtual bool Complete() const { return _collectedWithoutFly >= _need; }
    /// Enough items have landed.
    virtual bool CompleteProcces() const { return _collected >= _need; }

    /// A goal item may be turned into something else only while more of it can drop.
    bool CanReplace(int id) const;
    /// Carries an item to the task and counts it; the board is busy meanwhile.
    Routine CollectAction(CollectItemData data);
    void Dispose() { Dispose(true); }
    /// Arms the goal again after its need has grown.
    void ResetTask()
    {
        _collectedWithoutFly = _collected;
        _completeEventInvoke = false;
    }

    void UpdateEventInvoke() { OnUpdate.Raise(*this); }
    void CompleteEventInvoke() { OnComplete.Raise(*this); }
    void PrepareEventInvoke() { OnPrepareAnimate.Raise(*this); }

    /// `Collected` or `Need` was set.
    Event<CollectingTask&> OnUpdate;
    /// Once, when enough items have landed.
    Event<CollectingTask&> OnComplete;
    /// An item is about to land.
    Event<CollectingTask&> OnPrepareAnimate;

protected:
    virtual Routine DoCollectAction(CollectItemData data) = 0;
    virtual void Dispose(bool disposing);
    /// Counts items that have landed; true when they raised `OnComplete`.
    bool CountArrival(int count = 1);

    int _collectedWithoutFly = 0;
    bool _completeEventInvoke = false;

private:
    int _targetId = 0;
    int _collected = 0;
    int _need = 0;
    bool _disposed = false;
};

using TaskPtr = std::shared_ptr<CollectingTask>;

/// The push with which a flight starts: the item's own, or else straight down turned by `drawDegrees()`.
Vec3 PunchOf(const CollectItemData& data, const std::function<int()>& drawDegrees);
/// Turned by up to 20 degrees either way, without touching the level's seeded stream.
Vec3 PunchOf(const CollectItemData& data);
/// The share of that push which most flights take.
inline constexpr float PunchStrength = 0.35f;

/// How far the item swells in flight.
inline float UpScaleOf(const CollectItemData& data)
{
    return data.upScale == 0 ? 1 : data.upScale;
}

} // namespace Match3Engine
