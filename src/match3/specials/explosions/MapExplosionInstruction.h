#pragma once

#include "match3/specials/explosions/RingExplosion.h"

namespace Match3Engine {

/// The blast of a rocket; it ends with the ray effect of its force.
class MapExplosionInstruction : public RingExplosion {
public:
    using RingExplosion::RingExplosion;

    Routine Do(Ref<Slot> center) override;

private:
    bool LayersTakeEarlyHit(bool honey, bool minion) const override { return honey && minion; }
    void OnScored() const override;
};

} // namespace Match3Engine
