/*
 * Keeps a liquid's state in one component and lets elements expose it as their own. LiquidBottle
 * stores the numbers and runs the movement; LiquidHolder has no state besides a reference and
 * passes each interface call on to it.
 */
#pragma once

#include "match3/elements/bottles/ILiquidBottle.h"

namespace Match3Engine {

/// The liquid of a colour bottle or a pumpkin.
class LiquidBottle : public Component, public ILiquidBottle {
public:
    static void Describe(TypeBuilder<LiquidBottle>& type);

    float ReservedCapacity() const override { return reserved; }
    float FillingProgress() const override { return progress; }
    float FillingProgressLimit() const override { return limit; }
    float Capacity() const override { return _capacity; }
    // Leaves reserve, progress and limit as they are, so it belongs before any filling.
    void SetCapacity(float value) override { _capacity = std::max(value, 0.f); }
    float ProccesSpeed() const override { return speed; }
    void SetProccesSpeed(float value) override { speed = value; }
    // A negative amount releases; the result stays between 0 and the capacity.
    void ReserveCapacity(float amount) override { reserved = std::clamp(reserved + amount, 0.f, _capacity); }
    void FillIn(float amount) override;
    std::string ToString() const;

    // A run raises start, then OnProccesing once a frame, then finish, and last OnFilled or
    // OnEmptied if the liquid stopped at either end.
    Event<Ref<LiquidBottle>> OnProccessingStart, OnProccesing, OnProccessingFinish, OnFilled, OnEmptied;

private:
    Routine ProccesRoutine();

    float reserved = 0;
    float progress = 0;
    float limit = 0;
    float speed = 5;
    float _capacity = 0;
    // True from the FillIn that starts a run, even while the run still waits for the session to
    // play.
    bool _processing = false;
};

/// The `ILiquidBottle` of an element that holds a `LiquidBottle`.
class LiquidHolder : public ILiquidBottle {
public:
    float ReservedCapacity() const override { return bottleImpl->ReservedCapacity(); }
    float FillingProgress() const override { return bottleImpl->FillingProgress(); }
    float FillingProgressLimit() const override { return bottleImpl->FillingProgressLimit(); }
    float Capacity() const override { return bottleImpl->Capacity(); }
    void SetCapacity(float value) override { bottleImpl->SetCapacity(value); }
    float ProccesSpeed() const override { return bottleImpl->ProccesSpeed(); }
    void SetProccesSpeed(float value) override { bottleImpl->SetProccesSpeed(value); }
    void ReserveCapacity(float amount) override { bottleImpl->ReserveCapacity(amount); }
    void FillIn(float amount) override { bottleImpl->FillIn(amount); }

protected:
    // The element must set it before any call is forwarded; ColorBottle does so in Initialize.
    Ref<LiquidBottle> bottleImpl;
};

} // namespace Match3Engine
