#pragma once

#include "match3/input/boosters/KitchenBooster.h"
#include "match3/input/handlers/CellTapHandler.h"

namespace Match3Engine {

/// The handler of a booster that is aimed with one tap.
class TapBoosterHandler : public CellTapHandler, public KitchenBooster {
public:
    using CellTapHandler::OnClick;
    /// On a block of several cells, the cell under the finger counts.
    void OnClick(Ref<Block> block) override;
    void OnClick(Ref<SwapRocket>) override { Refuse(); }

    /// For the tutorial: comes with the target of a tap that is accepted, before the effect.
    SlotCallback OnSlotClick;

protected:
    explicit TapBoosterHandler(BoosterType type) : KitchenBooster(type) {}
};

} // namespace Match3Engine
