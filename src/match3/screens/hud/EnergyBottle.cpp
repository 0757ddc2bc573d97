/*
 * Keeps a goal and a visible level that moves to it frame by frame, raising events on the way.
 * AddLiquid raises the goal and ResetBottle sets it to zero; a routine for each direction does the
 * moving.
 */
#include "match3/screens/hud/EnergyBottle.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

// In units a second.
constexpr float FillSpeed = 70;
constexpr float DrainSpeed = 100;

} // namespace

ENGINE_TYPE(EnergyBottle, Component);

void EnergyBottle::Describe(TypeBuilder<EnergyBottle>& type)
{
    type.Field("MaxLiquid", &EnergyBottle::maxLiquid);
}

void EnergyBottle::AddLiquid(float count)
{
    // Tests the visible level, so more can be added while it is still rising; the goal is then
    // capped at the maximum.
    if (Full())
        return;
    _liquidFactor += count;
    if (_liquidFactor > maxLiquid) {
        _liquidOverflow = std::min(_liquidFactor - maxLiquid, maxLiquid);
        _liquidFactor = maxLiquid;
    }
    // A fill loop already running rereads the goal each frame, so it needs no second routine,
    // which would double the speed.
    if (!_filling)
        StartRoutine(FilledRoutine());
}

void EnergyBottle::ResetBottle()
{
    _liquidFactor = 0;
    StartRoutine(UnfilledRoutine());
}

Routine EnergyBottle::FilledRoutine()
{
    _filling = true;
    OnBottleFillingStart.Raise(this);
    while (liquid < _liquidFactor) {
        // Scaled by frame time, a rise of 35 units takes about half a second at any frame rate.
        liquid = MoveTowards(liquid, _liquidFactor, Time::Delta() * FillSpeed);
        OnBottleLiquidChange.Raise(this);
        co_await NextFrame();
    }
    _filling = false;
    OnBottleFillingFinish.Raise(this);
    // With a maximum of 100 this holds from 97 up. The flag is set just when someone listens, and
    // draining clears it, so the event comes once per fill.
    if (!_milestonereached && MileStoneReached() && !OnBottleMilestoneReached.IsEmpty()) {
        _milestonereached = true;
        OnBottleMilestoneReached.Raise(this);
    }
    if (Full())
        OnBottleFill.Raise(this);
}

Routine EnergyBottle::UnfilledRoutine()
{
    _filling = true;
    while (_liquidFactor < liquid) {
        liquid = MoveTowards(liquid, _liquidFactor, Time::Delta() * DrainSpeed);
        OnBottleLiquidChange.Raise(this);
        co_await NextFrame();
    }
    _filling = _milestonereached = false;
    if (Full())
        OnBottleUnfill.Raise(this);
}

void EnergyBottle::OnDestroy()
{
    for (BottleEvent* event : {&OnBottleMilestoneReached, &OnBottleFill, &OnBottleFillingStart, &OnBottleFillingFinish,
                               &OnBottleUnfill, &OnBottleLiquidChange})
        event->Clear();
}
