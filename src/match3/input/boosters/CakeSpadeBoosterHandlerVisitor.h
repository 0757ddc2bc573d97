#pragma once

#include "match3/input/boosters/LineBoosterHandler.h"

namespace Match3Engine {

/// The handler while the cake spade is armed: it clears a row from left to right.
class CakeSpadeBoosterHandlerVisitor : public LineBoosterHandler {
public:
    static CakeSpadeBoosterHandlerVisitor& GetInstance();

private:
    CakeSpadeBoosterHandlerVisitor() : LineBoosterHandler(BoosterType::CakeSpade) {}

    Routine EffectRoutine(Ref<Slot> slot) override;
};

} // namespace Match3Engine
