#pragma once

#include <functional>
#include <string>

/// One step of a scripted sequence of skeleton animations.
struct SkeletonAnimData {
    std::string animName;
    /// The delay with which it is queued.
    float timeDelta = 0;
    bool loop = false;
    /// Runs each time an animation of this name completes.
    std::function<void()> callback;
};
