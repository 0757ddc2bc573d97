#pragma once

#include "match3/specials/explosions/IExplosion.h"

namespace Match3Engine {

/// The explosion of two combined bombs: it shows its rays, and then all its cells are hit together.
class MixExplosion : public IExplosion {
public:
    /// A pooled effect, relative to the bomb. A group that ends in "_" is completed by the bomb's colour.
    struct Ray {
        std::string group;
        Vec3 offset{0};
    };
    /// What all explosions of one shape share.
    struct Pattern {
        Constants::MixExplosionType mixExplosionType;
        Constants::Shape _explosionMap;
        std::vector<Ray> rays;
        /// From the rays to the walk.
        float rayDelay = Constants::BOMB_MIX_RAY_DELAY;
    };

    Routine Do(Ref<Bomb> context) override;
    Routine Impulse(Ref<Bomb> bomb) override;
    Constants::MixExplosionType GetMixExplosionType() const override { return pattern.mixExplosionType; }
    const Constants::Shape& GetExplosionMap() const { return pattern._explosionMap; }

protected:
    explicit MixExplosion(const Pattern& pattern) : pattern(pattern) {}

private:
    void ShowRays(const Bomb& bomb) const;
    float DoExplosionStress(Ref<Bomb> context) const;

    const Pattern& pattern;
};

} // namespace Match3Engine
