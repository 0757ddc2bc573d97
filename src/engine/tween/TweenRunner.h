#pragma once

#include <memory>
#include <vector>

namespace engine {

class TweenState;

/// Keeps the living tweens and advances them once a frame, oldest first.
class TweenRunner {
public:
    static void Add(std::shared_ptr<TweenState> tween);
    static const std::vector<std::shared_ptr<TweenState>>& All();
};

} // namespace engine
