#pragma once

#include "core/Basics.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace Match3Engine {

/// One rope of a lock.
class LockR : public Component {
public:
    static void Describe(TypeBuilder<LockR>& type);

    void OnPlayTapAnimation();

    bool isLockFlipped = false;

private:
    Ref<engine::ClipPlayer> _animationController;
};

} // namespace Match3Engine
