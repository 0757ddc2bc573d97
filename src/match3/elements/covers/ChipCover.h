#pragma once

#include "match3/board/Ability.h"

namespace Match3Engine {

/// A layer around a chip that takes the chip's hits, one in each board event, until its power is spent.
class ChipCover : public Ability {
public:
    int Power() const { return _power; }

    bool OnMatch() override;
    bool OnExplode() override { return OnMatch(); }
    bool OnMatchNear(int nearId) override;
    bool OnPressDown(IHandlerVisitor&) override { return true; }
    bool OnPressUp(IHandlerVisitor&) override { return true; }
    void OnFocused() override;

protected:
    /// Throws for a power below 1.
    void SetPower(int power);
    void Attack();
    /// It is still on its chip, even when no power is left.
    virtual void OnPowerLost() = 0;

private:
    int _power = 1;
    int _eventCountBorn = 0;
};

} // namespace Match3Engine
