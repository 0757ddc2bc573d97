#pragma once

#include "match3/input/handlers/CellTapHandler.h"

namespace Match3Engine {

/// The handler between the tap on a swap rocket and the tap, in its row or column, that says where it is to fly.
class SwapRocketHandlerVisitor : public CellTapHandler {
public:
    static SwapRocketHandlerVisitor& GetInstance(Ref<SwapRocket> selectedRocket);

    void OnActivate() override;
    void OnDeactivate() override;

    using CellTapHandler::OnClick;
    void OnClick(Ref<Slot> target) override;
    void OnClick(Ref<SwapRocket> rocket) override;
    void OnClick(Ref<EmoteAbility>) override {}

    using CellTapHandler::OnSwap;
    void OnSwap(Ref<Chip> chip, Side side) override;
    void OnSwap(Ref<Bomb> bomb, Side side) override;
    void OnSwap(Ref<SwapRocket> rocket, Side side) override;

private:
    Ref<SwapRocket> _selectedRocket;
    /// The rocket leaves its cell when it is fired.
    Ref<Slot> highlighted;
};

} // namespace Match3Engine
