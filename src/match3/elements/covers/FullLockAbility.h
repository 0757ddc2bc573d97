/*
 * Answers true to each event and does nothing else, so that hits, presses, clicks, swaps and moves
 * end here. The layer is its only state.
 */
#pragma once

#include "match3/board/Ability.h"

namespace Match3Engine {

/// Swallows every event while a conveyor or a portal carries the chip.
class FullLockAbility : public Ability {
public:
    bool OnMatch() override { return true; }
    bool OnExplode() override { return true; }
    bool OnMatchNear(int) override { return true; }
    bool OnPressDown(IHandlerVisitor&) override { return true; }
    bool OnPressUp(IHandlerVisitor&) override { return true; }
    bool OnClick(IHandlerVisitor&) override { return true; }
    bool OnSwap(IHandlerVisitor&, Side) override { return true; }
    bool OnMove(IHandlerVisitor&, Vec3) override { return true; }
    int GetLayer() const override { return _layer; }
    void SetLayer(int layer) override { _layer = layer; }

private:
    // Starts at the layer that `EmoteAbility` always reports, but `SetLayer` can change it.
    int _layer = 20;
};

} // namespace Match3Engine
