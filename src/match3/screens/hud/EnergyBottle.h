#pragma once

#include "core/Basics.h"

/// The energy of the helper's skill: a level that rises smoothly when some is added and drains when it is spent.
class EnergyBottle : public Component {
public:
    using BottleEvent = Event<Ref<EnergyBottle>>;

    static void Describe(TypeBuilder<EnergyBottle>& type);

    float Liquid() const { return liquid; }
    float MaxLiquid() const { return maxLiquid; }
    /// The capacity comes with the template.
    void SetMaxLiquid(float /*count*/) {}
    bool Full() const { return liquid >= maxLiquid; }
    bool MileStoneReached() const { return liquid >= maxLiquid - MilestoneGap; }

    /// A full bottle takes nothing.
    void AddLiquid(float count);
    void ResetBottle();

    void OnDestroy() override;

    BottleEvent OnBottleMilestoneReached, OnBottleFill, OnBottleFillingStart, OnBottleFillingFinish, OnBottleUnfill,
        OnBottleLiquidChange;

private:
    static constexpr float MilestoneGap = 3;

    Routine FilledRoutine();
    Routine UnfilledRoutine();

    float liquid = 0;
    float maxLiquid = 0;
    /// What the level moves toward.
    float _liquidFactor = 0;
    float _liquidOverflow = 0;
    bool _filling = false;
    bool _milestonereached = false;
};
