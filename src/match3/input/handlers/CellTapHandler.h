/*
 * Gathers taps on many element types into the one overload for a cell. A derived handler has to
 * write that one and may replace others where an element needs its own answer. Declaring any
 * OnClick in a derived class hides the inherited ones from calls through that class, which is why
 * the handlers repeat the using declaration.
 */
#pragma once

#include "match3/input/IHandlerVisitor.h"

namespace Match3Engine {

class Ability;

/// A base for handlers that care where the player tapped: a tap on any element becomes one on its cell.
class CellTapHandler : public IHandlerVisitor {
public:
    // The overloads below land here, so an implementation must not pass the cell's chip back to
    // the chip overload: the two would call each other without end.
    void OnClick(Ref<Slot> slot) override = 0;

    void OnClick(Ref<Chip> element) override;
    void OnClick(Ref<RiddleBox> element) override;
    void OnClick(Ref<ColoredItem> element) override;
    void OnClick(Ref<SwapRocket> element) override;
    void OnClick(Ref<ToyBox> element) override;
    void OnClick(Ref<Snowflake> element) override;
    void OnClick(Ref<ColorBall> element) override;
    void OnClick(Ref<HeartBox> element) override;
    void OnClick(Ref<Cap> element) override;
    void OnClick(Ref<Bomb> element) override;
    void OnClick(Ref<Rainbow> element) override;
    void OnClick(Ref<Splash> element) override;
    void OnClick(Ref<Shell> element) override;
    void OnClick(Ref<Ground> element) override;
    void OnClick(Ref<HoneyAbility> element) override;
    void OnClick(Ref<BubbleAbility> element) override;
    void OnClick(Ref<IceAbility> element) override;
    void OnClick(Ref<Pumpkin> element) override;
    void OnClick(Ref<EmoteAbility> element) override;
    void OnClick(Ref<Lock> element) override;
    void OnClick(Ref<Water> element) override;
    void OnClick(Ref<Block> element) override;
    void OnClick(Ref<Stone> element) override;
    void OnClick(Ref<ColorBottle> element) override;
    void OnClick(Ref<Flowerbed> element) override;
    void OnClick(Ref<Lawnmower> element) override;
    void OnClick(Ref<Nugget> element) override;
    void OnClick(Ref<MultiBlock> element) override;
    void OnClick(Ref<MultiBlockClearBox> element) override;
    void OnClick(Ref<MultiBlockIceSculpture> element) override;
    void OnClick(Ref<MultiBlockSafebox> element) override;
    void OnClick(Ref<Unicorn> element) override;

private:
    /// These ignore an element that has lost its cell.
    void TapCell(Ref<Slot> slot);
    // Ignores a null chip as well.
    void TapCellOf(Ref<Chip> chip);
    // The layer itself must not be null, because its coordinates are read first.
    void TapCellUnder(Ref<Ability> layer);
};

} // namespace Match3Engine
