#pragma once

#include "match3/board/Constants.h"
#include "match3/input/boosters/TapBoosterHandler.h"

namespace Match3Engine {

/// The handler of a booster that explodes a whole line of cells, one after the other.
class LineBoosterHandler : public TapBoosterHandler {
public:
    using TapBoosterHandler::OnClick;
    void OnClick(Ref<Slot> slot) override;

protected:
    static constexpr float LineCoolDown = 1.4f;
    static constexpr float SettleTime = 0.3f;

    using TapBoosterHandler::TapBoosterHandler;

    virtual Routine EffectRoutine(Ref<Slot> slot) = 0;
    /// The last cell that way, beyond any holes.
    static Ref<Slot> EndOfLine(Ref<Slot> slot, MoveDirection direction);
    static Routine Sweep(Ref<Slot> first, MoveDirection direction, std::string crushEffect);
};

} // namespace Match3Engine
