#pragma once

#include "match3/blockers/throwers/IThrowerImpl.h"
#include "match3/blockers/throwers/RegrowingThrow.h"

namespace Match3Engine {

/// Throws bubbles onto chips, no more than the goal still needs.
class BubbleMachineImpl : public IBubbleMachineImpl, public RegrowingThrow {
public:
    BubbleMachineImpl();

    void Initialize(Ref<BubbleMachine>) override {}
    void TryCrush(Ref<BubbleMachine> context) override;

private:
    int ThrowLimit() override;
    void Throw(Ref<ThrowingBlock> context, Ref<Slot> target, int left, int order) override;
};

} // namespace Match3Engine
