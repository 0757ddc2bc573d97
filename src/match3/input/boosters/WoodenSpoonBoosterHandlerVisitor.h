/*
 * Sorts taps into hits on a cell, colour changes and refusals. The public overloads choose the
 * action, and the private methods check the cell and play the effect around it.
 */
#pragma once

#include "match3/input/boosters/TapBoosterHandler.h"

namespace Match3Engine {

/// The handler while the wooden spoon is armed: it hits one cell as an explosion would.
class WoodenSpoonBoosterHandlerVisitor : public TapBoosterHandler {
public:
    static constexpr float HammerEfffectDuration = 0.9f;
    static constexpr float PostEfffectDuration = 0.5f;

    static WoodenSpoonBoosterHandlerVisitor& GetInstance();

    using TapBoosterHandler::OnClick;
    void OnClick(Ref<Slot> slot) override;
    // Changes the item's colour instead of exploding its cell.
    void OnClick(Ref<ColoredItem> item) override;
    void OnClick(Ref<Rainbow> rainbow) override;
    void OnClick(Ref<Splash> splash) override;
    void OnClick(Ref<IceAbility>) override { Refuse(); }

private:
    WoodenSpoonBoosterHandlerVisitor() : TapBoosterHandler(BoosterType::WoodenSpoon) {}

    // Judges only the cell's contents; Admit takes the result as its suitability.
    static bool HammeredSlot(Ref<Slot> slot);
    void HitShellOf(Ref<Chip> chip);
    // The action must return true only if it took effect, since that spends the booster.
    void ApplyHammerBoost(Ref<Slot> slot, std::function<bool()> action);
    Routine ApplyHammerBoosterRoutine(Ref<Slot> slot, std::function<bool()> action);
};

} // namespace Match3Engine
