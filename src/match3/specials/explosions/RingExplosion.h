#pragma once

#include "match3/board/Constants.h"
#include "match3/specials/explosions/IExplosionInstruction.h"

namespace Match3Engine {

class Chip;

/// Pushes chips aside ring by ring, and hits their cells as they swing back. Bombs and blocks are hit at once.
class RingExplosion : public IExplosionInstruction {
public:
    /// The tables are shared constants, and may be null. The force runs from 0 to 3.
    RingExplosion(const Constants::Waves* explosionMap, const Constants::Waves* impulseMap, int force)
        : _force(force), _explosionMap1(explosionMap), _impulseMap1(impulseMap)
    {
    }

    Routine Do(Ref<Slot> center) override;
    Routine DoExplosion(Ref<Slot> center);
    virtual Routine Impulse(Ref<Slot> center);

protected:
    /// Whether the layers on a cell make it one of those that are hit at once.
    virtual bool LayersTakeEarlyHit(bool honey, bool minion) const = 0;
    virtual bool StopsIdleClips() const { return false; }
    virtual void OnScored() const {}

    int _force;

private:
    /// The length of the push, if there is one.
    std::optional<float> Push(Ref<Slot> slot, Vec3 away, float strength) const;
    bool IsHitEarly(Ref<Slot> slot) const;

    const Constants::Waves* _explosionMap1;
    const Constants::Waves* _impulseMap1;
};

} // namespace Match3Engine
