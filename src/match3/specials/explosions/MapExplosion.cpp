/*
 * Runs the explosion of one bomb in two parts: Impulse pushes the neighbours, and Do schedules the
 * hits, waits and pays the coins. Line bombs sweep their own row or column first and the cells
 * beside it a little later, while other bombs push in rings. The hits come from a SingleWalk over
 * the explosion map. Sweeps and hit times share one delay per cell, which keeps the two in step.
 */
#include "match3/specials/explosions/MapExplosion.h"

#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/explosions/BlastWalk.h"

namespace Match3Engine {

using namespace Blast;

namespace {

/// The hits run outward, a little behind the sweep that pushes the chips.
class SingleWalk : public BlastWalk {
public:
    using BlastWalk::BlastWalk;

private:
    bool StressChip(const Slot&, const Chip& chip) override
    {
        if (chip.explosionStressEnable)
            MarkPushed(chip);
        // The answer does not depend on whether the chip was marked before, so a chip pushed by
        // the earlier sweep still makes the bomb wait.
        return chip.explosionStressEnable;
    }

    float HitTime(Position offset) const override
    {
        constexpr float Lag = 1.4f;
        // The sum serves as the distance because one of the two is 0 along a row or column: (-3,
        // 0) gives 3 * 1.4 = 4.2 cell delays. The walk's common delay plays no part here.
        return std::abs(static_cast<float>(offset.x + offset.y) * Lag *
                        AnimationAssistant::main->bombHVPrePerSlotDelay);
    }

    void SetJampSpreadMap(Ref<Slot> slot, float time) override { OfferJamAs(bomb.BombType, slot, time); }

    void SetFishJampSpreadMap(Ref<Slot> slot, float time) override
    {
        engine::Log("飞鱼携带炸弹");
        BlastWalk::SetFishJampSpreadMap(slot, time);
    }

    void MarkHole(Position cell) override { MarkBarrierAs(bomb.BombType, cell); }
};

float StepTime()
{
    return AnimationAssistant::main->bombHVPrePerSlotDelay;
}

/// Plain chips in the line shrink as well.
void PushInLine(const Chip& chip, Vec3 direction, int distance)
{
    // Chips with a powerup get the other animation, with the same arguments.
    const auto animate = chip.powerup == Chip::PowerupType::None ? &AnimationAssistant::AnimateImpulseHV
                                                                 : &AnimationAssistant::AnimateImpulseHVBomb;
    std::invoke(animate, *AnimationAssistant::main, chip.artRoot, direction, SweepForce, SweepDuration,
                StepTime() * static_cast<float>(distance));
}

void PushBesideLine(const Chip& chip, Vec3 direction, int distance)
{
    AnimationAssistant::main->AnimateImpulseHVSide(chip.artRoot, direction, SweepForce, SweepDuration,
                                                   StepTime() * static_cast<float>(distance));
}

Routine ImpulseSides(Centre centre, Axis axis)
{
    // This wait comes on top of the one in Impulse, so the sides start after both.
    co_await engine::Seconds(AnimationAssistant::main->bombVDelayForSideImpulseAfterPS);
    co_await SweepSides(centre, axis, StepTime(), PushBesideLine);
}

} // namespace

float MapExplosion::DoExplosionStress(Ref<Bomb> bomb) const
{
    if (!_explosionMap) {
        engine::Log("MapExplosionmapExplosion _explosionMap == null");
        return 0;
    }
    const auto centre = BlastWalk::CentreOf(*bomb);
    // A bomb without a centre schedules nothing and waits 0 seconds.
    return centre ? SingleWalk(*bomb, *centre).Run(*_explosionMap) : 0;
}

Routine MapExplosion::Do(Ref<Bomb> context)
{
    // All hits are scheduled before the wait begins. Its length is the walk's stress time, 0.2 or
    // 0 seconds, and not the time of the last hit.
    co_await engine::Seconds(DoExplosionStress(context));
    BlastWalk::CollectCoins(context);
}

Routine MapExplosion::Impulse(Ref<Bomb> bomb)
{
    // The bomb must still have its chip here, whereas a chip without a slot just ends the routine.
    // A null impulse map ends it for line bombs too, although they do not read the map.
    const Ref<Slot> slot = bomb->GetChip()->GetSlot();
    if (!_impulseMap || !slot)
        co_return;
    if (bomb->BombType != BombType::Bomb_H && bomb->BombType != BombType::Bomb_V) {
        // The radius doubles as the force, which selects the duration of the push.
        co_await PushRings(_impulseMap, {{slot->x, slot->y}, bomb->WorldPosition()}, bomb->Radius);
        co_return;
    }

    const Centre centre = Centre::Of(*slot);
    const Axis axis = bomb->BombType == BombType::Bomb_H ? Axis::Horizontal : Axis::Vertical;
    // The sweep runs on its own, so the wait below counts from its start. The routine then ends
    // without waiting for either sweep.
    StartOnBoard(SweepLine(centre, axis, StepTime(), PushInLine));
    co_await engine::Seconds(AnimationAssistant::main->bombVDelayAfterImpluseBeforePS);
    StartOnBoard(ImpulseSides(centre, axis));
}

} // namespace Match3Engine
