#pragma once

#include "match3/tutorial/actions/FUEAction.h"

namespace Match3Engine {

/// Keeps the board and the HUD from the player for a while, showing nothing.
class FUELockAction : public FUEAction {
public:
    static void Describe(TypeBuilder<FUELockAction>& type);

    Routine PlayAction() override { co_return; }
    FUECondition& GetActionFinishCondition() override { return condition; }
    /// It has none, and throws.
    const FUEBaseStepData& GetActionData() const override;
    void SetSceneBeforAction() override;

private:
    FUEWaitForSecondsCondition condition;
};

/// Gives the player the board for a while, without hints and HUD.
class FUELockExitAction : public FUELockAction {
public:
    void SetSceneBeforAction() override;
};

} // namespace Match3Engine
