/*
 * Settles two choices that RingExplosion leaves open: honey or a minion, each on its own, is
 * enough for the early hit, and idle clips are stopped.
 */
#pragma once

#include "match3/specials/explosions/RingExplosion.h"

namespace Match3Engine {

/// The blast of a lawnmower.
class CrossExplosion : public RingExplosion {
public:
    using RingExplosion::RingExplosion;

private:
    bool LayersTakeEarlyHit(bool honey, bool minion) const override { return honey || minion; }
    bool StopsIdleClips() const override { return true; }
};

} // namespace Match3Engine
