#pragma once

#include "match3/board/chips/ChipBehaviour.h"
#include "match3/input/IInputHandler.h"
#include "match3/session/Busy.h"

namespace Match3Engine {

/// The base of bombs, rainbows and splashes: chips that go off when they are tapped or swapped.
class SpecialChip : public ChipBehaviour, public IInputHandler {
public:
    Ref<Chip> GetChip() const override { return chip; }

    /// While true, the session waits for it. The chip's flag follows.
    bool matching() const { return _matching; }
    void SetMatching(bool value);

    void OnPointerDown(IHandlerVisitor&) override {}
    void OnPointerUp(IHandlerVisitor&) override {}
    void OnPointerSwap(IHandlerVisitor&, Side) override {}
    void OnPointerMove(IHandlerVisitor&, Vec3) override {}

    void OnCreate() override;
    void OnDestroy() override { SetMatching(false); }

    Ref<Chip> chip;
    /// The event in which it was made.
    int birth = 0;
    /// It lay on jam, and spreads that over the cells that it hits.
    bool SpreadJamToExplosionMap = false;

private:
    BusyFlag _matching{this, Busy::matching};
};

} // namespace Match3Engine
