#pragma once

#include "match3/input/handlers/CellTapHandler.h"

namespace Match3Engine {

/// The handler of normal play. A swipe swaps, and so does a tap on a chip and then on its neighbour; a tap sets off a
/// special chip, and makes anything else react a little.
class DefaultHandlerVisitor : public CellTapHandler {
public:
    static DefaultHandlerVisitor& GetInstance();

    void OnDeactivate() override { ClearSelection(); }

    using CellTapHandler::OnClick;
    void OnClick(Ref<Slot> slot) override;
    void OnClick(Ref<Bomb> element) override;
    void OnClick(Ref<Rainbow> element) override;
    void OnClick(Ref<Splash> element) override;
    void OnClick(Ref<SwapRocket> element) override;
    void OnClick(Ref<EmoteAbility> element) override;
    void OnClick(Ref<RiddleBox> element) override;
    void OnClick(Ref<ColoredItem> element) override;
    void OnClick(Ref<Cap> element) override;
    void OnClick(Ref<Shell> element) override;
    void OnClick(Ref<Lock> element) override;
    void OnClick(Ref<HoneyAbility> element) override;
    void OnClick(Ref<BubbleAbility> element) override;
    void OnClick(Ref<Stone> element) override;
    void OnClick(Ref<ColorBottle> element) override;
    void OnClick(Ref<Flowerbed> element) override;
    void OnClick(Ref<Lawnmower> element) override;
    void OnClick(Ref<Unicorn> element) override;
    void OnClick(Ref<Nugget> element) override;
    void OnClick(Ref<MultiBlock> element) override;
    void OnClick(Ref<MultiBlockClearBox> element) override;
    void OnClick(Ref<MultiBlockIceSculpture> element) override;
    void OnClick(Ref<MultiBlockSafebox> element) override;
    void OnClick(Ref<Block> element) override;
    void OnClick(Ref<Water> element) override;
    void OnClick(Ref<Ground> element) override;
    void OnClick(Ref<Pumpkin> element) override;
    void OnClick(Ref<IceAbility> element) override;
    void OnClick(Ref<ToyBox> element) override;
    void OnClick(Ref<Snowflake> element) override;
    void OnClick(Ref<ColorBall> element) override;
    void OnClick(Ref<HeartBox> element) override;

    using CellTapHandler::OnSwap;
    void OnSwap(Ref<Slot> slot, Side side) override;
    void OnSwap(Ref<Chip> chip, Side side) override;
    void OnSwap(Ref<Bomb> bomb, Side side) override;
    void OnSwap(Ref<BubbleAbility> bubble, Side side) override;
    void OnSwap(Ref<SwapRocket> rocket, Side side) override;

protected:
    /// While a cell is selected, a tap on an element counts as one on its cell.
    template <class Element>
    bool PassOn(Ref<Element> element)
    {
        if (!_selectedSlot)
            return false;
        CellTapHandler::OnClick(element);
        return true;
    }
    virtual void Squash(Ref<Component> element) const;
    /// Selects the cell, or swaps the selected chip into it.
    void SelectOrSwap(Ref<Slot> slot);
    void ClearSelection();

    /// The cell that the player has tapped, and may swap from.
    Ref<Slot> _selectedSlot;

private:
    void SetOff(Ref<Chip> special);
};

} // namespace Match3Engine
