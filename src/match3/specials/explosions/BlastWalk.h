#pragma once

#include "match3/specials/explosions/Blast.h"
#include "match3/specials/explosions/JamBarriers.h"

namespace Match3Engine {

class Bomb;

/// One pass over a bomb's explosion map, which schedules the hit, the score and the jam of each cell. What a fish does
/// is the same for all explosions; for other bombs the subclass has a say.
class BlastWalk {
public:
    /// The cell that a fish lands on or another bomb lies in; none for a bomb that is off the board.
    static std::optional<Blast::Centre> CentreOf(const Bomb& bomb);
    /// Pays the bomb's coins, unless a rainbow is making bombs; false then.
    static bool CollectCoins(Ref<Bomb> bomb);

    BlastWalk(const Bomb& bomb, Blast::Centre centre) : bomb(bomb), centre(centre), barriers(centre.cell) {}
    virtual ~BlastWalk() = default;

    /// Returns how long the bomb is to wait.
    float Run(const Constants::Shape& map);

protected:
    /// For a chip within the blast's reach; true if it feels the blast.
    virtual bool StressChip(const Slot& slot, const Chip& chip) = 0;
    virtual float HitTime(Position /*offset*/) const { return delay; }
    virtual void SetJampSpreadMap(Ref<Slot> slot, float time) = 0;
    virtual void SetFishJampSpreadMap(Ref<Slot> slot, float time);
    virtual void MarkHole(Position cell) = 0;

    /// Jam as a single bomb of that kind spreads it.
    void OfferJamAs(BombType kind, Ref<Slot> slot, float time);
    void MarkBarrierAs(BombType kind, Position cell);
    static void OfferJam(Ref<Slot> slot, float time);

    const Bomb& bomb;
    Blast::Centre centre;
    JamBarriers barriers;

private:
    void Stress(Ref<Slot> slot);
    void Strike(Ref<Slot> slot, Position offset);
    void StrikeAsFish(Ref<Slot> slot, Position offset);
    void PassHole(Position cell);

    /// It drops to 0 for good at the first chip that is out of reach.
    float delay = 0.2f;
    float stressTime = 0;
};

} // namespace Match3Engine
