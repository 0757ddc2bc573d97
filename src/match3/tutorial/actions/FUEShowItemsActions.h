#pragma once

#include "match3/tutorial/actions/FUEAction.h"
#include "match3/tutorial/data/FUESearchStepData.h"

namespace Match3Engine {

/// Introduces one sort of board item with a pointer on each of them. The board stays bright.
class FUEShowItemsAction : public FUEAction {
public:
    Routine PlayAction() override;
    void ShowAdditionalItems() override;
};

class FUEShowItemsBerriesBushesAction : public FUEStep<FUEShowItemsAction, FUESearchBushesStepData> {};
class FUEShowItemsChipsAction : public FUEStep<FUEShowItemsAction, FUESearchByChipStepData> {};
class FUEShowItemsLawnmoversAction : public FUEStep<FUEShowItemsAction, FUESearchLawnmoverStepData> {};
class FUEShowItemsPortalsAction : public FUEStep<FUEShowItemsAction, FUESearchPortalsStepData> {};
class FUEShowItemsShellAction : public FUEStep<FUEShowItemsAction, FUESearchShellStepData> {};
class FUEShowItemsStoneAction : public FUEStep<FUEShowItemsAction, FUESearchStonesStepData> {};
class FUEShowItemsWallsAction : public FUEStep<FUEShowItemsAction, FUESearchWallsStepData> {};

class FUEShowItemsImmovableAction : public FUEStep<FUEShowItemsAction, FUESearchItemsImmovableStepData> {
public:
    void SetSceneBeforAction() override;
};

/// Only dims the screen and shows a text.
class FUEShowItemsWithoutAdditionalItemsAction : public FUEStep<FUEAction, FUESimpleStepData> {
public:
    Routine PlayAction() override;
};

} // namespace Match3Engine
