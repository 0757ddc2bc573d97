#pragma once

#include "match3/blockers/throwers/IThrowerImpl.h"

namespace Match3Engine {

/// Flies new chips in the place of others. The tree stays ripe, so that every later hit throws again.
class ActiveRopesImpl : public IFlowerbedImpl, public std::enable_shared_from_this<ActiveRopesImpl> {
public:
    void Initialize(Ref<Flowerbed>) override {}
    void TryCrush(Ref<Flowerbed> context) override;

private:
    Routine Spawn(Ref<Flowerbed> context);

    bool _animating = false;
};

} // namespace Match3Engine
