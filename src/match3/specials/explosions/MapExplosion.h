#pragma once

#include "match3/specials/explosions/IExplosion.h"

namespace Match3Engine {

/// The explosion of a single bomb: its cells are hit outward from the centre.
class MapExplosion : public IExplosion {
public:
    /// The tables are shared constants; either may be null.
    MapExplosion(const Constants::Shape* explosionMap, const Constants::Waves* impulseMap)
        : _explosionMap(explosionMap), _impulseMap(impulseMap)
    {
    }

    Routine Do(Ref<Bomb> context) override;
    Routine Impulse(Ref<Bomb> bomb) override;
    Constants::MixExplosionType GetMixExplosionType() const override { return Constants::MixExplosionType::Mix_F_H; }

    /// Schedules all hits, and returns how long the bomb is to wait for them.
    float DoExplosionStress(Ref<Bomb> bomb) const;

private:
    const Constants::Shape* _explosionMap;
    const Constants::Waves* _impulseMap;
};

} // namespace Match3Engine
