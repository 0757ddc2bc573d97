#pragma once

#include "match3/tutorial/actions/FUEMatchSlotsAction.h"

namespace Match3Engine {

class IHandlerVisitor;

/// Arms a booster itself, and ends the whole tutorial when the player uses it on the right cell, row or column.
/// A use elsewhere would disarm it with the HUD off, so `availSlots` must hold accepted targets only.
class FUEArmedBoosterAction : public FUEMatchSlotsAction {
public:
    Routine PlayAction() override;
    void Abandon() override;
    bool SwapsWithNearCell() const override { return false; }
    BoosterType Booster() const { return booster; }

protected:
    explicit FUEArmedBoosterAction(BoosterType booster) : booster(booster) {}

private:
    /// The booster's input handler, and what it calls before the effect.
    struct Handler {
        IHandlerVisitor& visitor;
        std::function<void(Ref<Slot>)>& hook;
    };

    Handler GetHandler() const;
    bool Accepts(const Slot& target) const;
    void OnUsed(Ref<Slot> target);

    BoosterType booster;
};

class FUE_RakeuseAction : public FUEArmedBoosterAction {
public:
    FUE_RakeuseAction() : FUEArmedBoosterAction(BoosterType::WoodenSpoon) {}
};

class FUE_OvenMittenUseAction : public FUEArmedBoosterAction {
public:
    FUE_OvenMittenUseAction() : FUEArmedBoosterAction(BoosterType::OvenMitten) {}
};

class FUE_PastryBagUseAction : public FUEArmedBoosterAction {
public:
    FUE_PastryBagUseAction() : FUEArmedBoosterAction(BoosterType::PastryBag) {}
};

class FUE_CakeSpadeUseAction : public FUEArmedBoosterAction {
public:
    FUE_CakeSpadeUseAction() : FUEArmedBoosterAction(BoosterType::CakeSpade) {}
};

/// Lights the target for a booster that the player has armed in an earlier step, until it is spent.
class FUEUseRakeAction : public FUEStep<FUEBaseSlotAction, FUESlotStepData, FUEWaitUntilBoosterWasteStepData> {
public:
    Routine PlayAction() override;
};

} // namespace Match3Engine
