/*
 * Offers the coin to a goal before showing anything; only a refusal crushes it on the spot, in
 * DestroyChipNowRoutine.
 */
#include "match3/blockers/pebbles/PebbleLikeCoin.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(PebbleLikeCoin, PebbleBase);

Routine PebbleLikeCoin::TakeHit()
{
    if (!HandToGoal({.mouldName = "014_PebbleLikeCoinChip"})) {
        co_await DestroyChipNowRoutine();
        co_return;
    }
    ShowScore(true);
    SetMatching(false);
    TellGrass();
    TakeOff();
}

Routine PebbleLikeCoin::DestroyChipNowRoutine()
{
    CellKit::PlayDestroyClip(chip);
    ElementKit::PlaySound("PebbleCrush");
    ElementKit::ShowEffect(*this, "PebbleCrush");
    co_await Seconds(0.3f);
    SetMatching(false);
    // The chip may have lost its cell during the wait above. The grass is told through that cell,
    // so nothing further is done without one.
    if (!chip->parentSlot)
        co_return;
    TellGrass();
    ShowScore(false);
    co_await TakeOffAfterClip();
}

} // namespace Match3Engine
