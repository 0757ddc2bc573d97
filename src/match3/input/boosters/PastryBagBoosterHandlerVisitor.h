#pragma once

#include "match3/input/boosters/LineBoosterHandler.h"

namespace Match3Engine {

/// The handler while the pastry bag is armed: it clears a column from the bottom up.
class PastryBagBoosterHandlerVisitor : public LineBoosterHandler {
public:
    static constexpr float HammerEfffectDuration = 0.9f;
    static constexpr float PostEfffectDuration = 0.5f;

    static PastryBagBoosterHandlerVisitor& GetInstance();

    using LineBoosterHandler::OnClick;
    void OnClick(Ref<SwapRocket>) override {}

private:
    PastryBagBoosterHandlerVisitor() : LineBoosterHandler(BoosterType::PastryBag) {}

    Routine EffectRoutine(Ref<Slot> slot) override;
};

} // namespace Match3Engine
