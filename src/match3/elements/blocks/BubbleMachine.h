#pragma once

#include "match3/blockers/throwers/IThrowerImpl.h"
#include "match3/blockers/throwers/ThrowingBlock.h"

namespace Match3Engine {

/// A machine that never breaks. Every third hit makes it throw bubbles onto chips.
class BubbleMachine : public ThrowingBlock {
public:
    /// 0 is full; 30 and 20 follow the first and second hit, 31 and 21 loop there; 10 throws.
    void PlaySkeletonAnim(int aniType) override;

    void OnCreate() override;

private:
    void PassHitOn() override { _impl->TryCrush(this); }

    std::shared_ptr<IBubbleMachineImpl> _impl;
};

} // namespace Match3Engine
