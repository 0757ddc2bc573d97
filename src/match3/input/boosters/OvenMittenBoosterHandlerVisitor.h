#pragma once

#include "match3/input/boosters/KitchenBooster.h"
#include "match3/input/handlers/DefaultHandlerVisitor.h"

namespace Match3Engine {

/// The handler while the oven mitten is armed: the next swap is free and stays, and special chips don't go off.
class OvenMittenBoosterHandlerVisitor : public DefaultHandlerVisitor, public KitchenBooster {
public:
    static OvenMittenBoosterHandlerVisitor& GetInstance();

    void OnActivate() override;
    void OnDeactivate() override;

    using DefaultHandlerVisitor::OnClick;
    void OnClick(Ref<Slot> slot) override;
    void OnClick(Ref<Bomb> element) override { CellTapHandler::OnClick(element); }
    void OnClick(Ref<Rainbow> element) override { CellTapHandler::OnClick(element); }
    void OnClick(Ref<Splash> element) override { CellTapHandler::OnClick(element); }
    void OnClick(Ref<Cap> element) override { CellTapHandler::OnClick(element); }
    void OnClick(Ref<Ground> element) override;
    void OnClick(Ref<ColorBottle> element) override;
    void OnClick(Ref<Lawnmower> element) override;
    void OnClick(Ref<SwapRocket> element) override;

    using DefaultHandlerVisitor::OnSwap;
    void OnSwap(Ref<Chip> chip, Side side) override;
    void OnSwap(Ref<Bomb> bomb, Side side) override;
    void OnSwap(Ref<SwapRocket> rocket, Side side) override;
    void OnSwap(Ref<EmoteAbility>, Side side) override { OnSwap(Ref<Slot>(), side); }
    void OnSwap(Ref<BubbleAbility>, Side) override {}

    /// For the tutorial: comes with the cell of a swipe that is accepted, before the effect.
    SlotCallback OnSwapFinished;

private:
    OvenMittenBoosterHandlerVisitor() : KitchenBooster(BoosterType::OvenMitten) {}

    void Squash(Ref<Component>) const override {}
    static bool OvenMittenedSlot(Ref<Slot> slot);
    Routine SwapRoutine(Ref<Slot> from, Ref<Chip> chip, Side side);
};

} // namespace Match3Engine
