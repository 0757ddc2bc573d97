#pragma once

#include "engine/base/Math.h"
#include "town/characters/waypoints/IWaypoint.h"

#include <functional>
#include <utility>

/// A path request: where from, where to, the list that receives the path and who hears the outcome.
class QueuePath {
public:
    using Completion = std::function<void(bool successful)>;
    using ListCallback = std::function<void(const WaypointPath& path)>;

    QueuePath() = default;
    QueuePath(engine::Vec3 start, engine::Vec3 end, WaypointPath* path, Completion callback, bool ignoreLock)
    {
        Set(start, end, path, std::move(callback), ignoreLock);
    }
    QueuePath(engine::Vec3 start, engine::Vec3 end, ListCallback callback)
        : startPos(start), endPos(end), storeRef(std::move(callback))
    {
    }

    void Set(engine::Vec3 start, engine::Vec3 end, WaypointPath* path, Completion callback, bool ignore)
    {
        startPos = start;
        endPos = end;
        storePath = path;
        OnCompleteCalculatePath = std::move(callback);
        ignoreLock = ignore;
    }

    /// Tells the requester, once: a recycled record never calls an old callback.
    void CompleteCalcuatePath(bool successful)
    {
        if (!OnCompleteCalculatePath)
            return;
        const Completion callback = std::exchange(OnCompleteCalculatePath, nullptr);
        callback(successful);
    }

    Completion OnCompleteCalculatePath;
    engine::Vec3 startPos{0};
    engine::Vec3 endPos{0};
    /// The requester's list; it is cleared and refilled.
    WaypointPath* storePath = nullptr;
    bool ignoreLock = false;
    ListCallback storeRef;
};
