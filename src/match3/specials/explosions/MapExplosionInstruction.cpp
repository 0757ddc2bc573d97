/*
 * Lets the ring blast run to its end and then shows the crush effect for its force at the centre.
 */
#include "match3/specials/explosions/MapExplosionInstruction.h"

#include "match3/board/cells/Slot.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {

Routine MapExplosionInstruction::Do(Ref<Slot> center)
{
    co_await RingExplosion::Do(center);
    // A force outside the table ends the blast without an effect.
    if (_force >= 0 && _force < std::ssize(Constants::BombCrushEffects))
        SessionAssistant::ShowEffect(Constants::BombCrushEffects[_force], center->WorldPosition());
}

void MapExplosionInstruction::OnScored() const
{
    engine::Log("MapExplosionInstruction _score map explosion = 120");
}

} // namespace Match3Engine
