#pragma once

#include "match3/tutorial/actions/FUEAction.h"
#include "match3/tutorial/data/FUESearchItemStepData.h"

class UIOutOfMovesWindow;

namespace Match3Engine {

/// Lets the player run out of moves, and then lights the button that gives more, free this once.
class FUERefillMovesAction : public FUEStep<FUEAction, FUERefillMovesStepData, FUERefillMovesCondition> {
public:
    Routine PlayAction() override;
    void Abandon() override;

private:
    Ref<UIOutOfMovesWindow> offer;
};

} // namespace Match3Engine
