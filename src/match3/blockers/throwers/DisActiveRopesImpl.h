#pragma once

#include "match3/blockers/throwers/IThrowerImpl.h"
#include "match3/blockers/throwers/RegrowingThrow.h"

namespace Match3Engine {

/// Throws fruit that recolours the chips it lands on, and then lets the tree regrow.
class DisActiveRopesImpl : public IFlowerbedImpl, public RegrowingThrow {
public:
    DisActiveRopesImpl();

    void Initialize(Ref<Flowerbed>) override {}
    void TryCrush(Ref<Flowerbed> context) override;

private:
    void ShowBare(Ref<ThrowingBlock> context, bool bare) override;
    void Throw(Ref<ThrowingBlock> context, Ref<Slot> target, int left, int order) override;
};

} // namespace Match3Engine
