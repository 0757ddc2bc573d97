/*
 * Turns the first call of Collect into one routine that removes the chip, with PlayCollected and
 * PlayCrushed as hooks for the two outcomes.
 */
#include "match3/elements/items/CollectOnHitChip.h"

#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/elements/CellKit.h"
#include "match3/session/Busy.h"

using namespace engine;

namespace Match3Engine {

bool CollectOnHitChip::Collect()
{
    if (std::exchange(_collected, true))
        return false;
    StartRoutine(CollectRoutine());
    return true;
}

Routine CollectOnHitChip::CollectRoutine()
{
    const BusyHold hold(Busy::matching);
    if (ElementKit::Collect(*this, {.id = id, .upScale = 1})) {
        PlayCollected();
    } else {
        ElementKit::PlaySound(Constants::CHIP_CRUSH_SOUND);
        PlayCrushed();
        // Only the crushed chip waits for its clip; a collected one goes on to TakeOff directly.
        co_await CellKit::AwaitDestroyClip(this);
    }
    CellKit::TakeOff(this);
}

} // namespace Match3Engine
