#pragma once

#include "engine/tween/Curve.h"
#include "match3/session/Busy.h"
#include "match3/specials/effects/flights/FlyAnimation.h"

namespace engine {
class Material;
class ParticleSystem;
} // namespace engine

namespace Match3Engine {

class Slot;

/// A blob of paint that a splash throws at a cell: it repaints the chip there, or turns it into a bomb of its colour.
/// The board counts as moving for as long as it exists.
class SplashBombFlyingFx : public FlyAnimation {
public:
    static void Describe(TypeBuilder<SplashBombFlyingFx>& type);

    void SetColor(int color, bool jam);
    /// A `bombType` below 0 only paints. Returns the flight time.
    float FlytoTarget(Ref<Slot> _targetSlot, int bombType);
    float SplashToTargetDoubleRainbow(Ref<Slot> _targetSlot) { return FlytoTarget(_targetSlot, -1); }
    float FlyTo(Vec3 pos, Vec3 scale = Vec3(1), float timeScale = 1) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Paints the chip that it finds on arrival; a double splash's paint does just the same.
    Routine Shoot();
    /// Makes a bomb of the chip that it finds on arrival.
    Routine ShootBomb();
    Routine Travel();
    /// Holds the cell, unless the board or the chip has gone, in which case it goes too.
    bool Land();
    /// Lets go of the cell a moment after the change, and goes.
    Routine Leave();
    void Paint() const;
    Routine ChipToBomb(Ref<Slot> i);
    void SpreadJam() const;

    float FlySpeed = 1;
    /// The eases to choose from, across the board and in depth. Each must end at 1.
    std::vector<engine::Curve> lineCurveArray, factorCurveArray;
    /// By colour.
    std::vector<Asset<engine::Material>> materials;
    Ref<engine::ParticleSystem> particle, particle2;

    int chipColor = 0;
    int _actBombType = 0;
    /// Handed on with each bomb that it makes; the bomb's own template decides.
    int _actBombRadius = 0;
    bool SpreadJamToExplosionMap = false;
    Ref<Slot> targetSlot;
    /// While it travels.
    bool move = true;
    /// Where the cell was at the launch.
    Vec3 targetPosition{0};
    /// It turns along its way when the wall clock's milliseconds have changed since the last turn.
    int lastPosTime = 0;
    Vec3 lastPos{0};
    int lineRandomIndex = 0;
    int factorRandomIndex = 0;
    BusyFlag holdsBoard{this, Busy::gravity};
};

} // namespace Match3Engine
