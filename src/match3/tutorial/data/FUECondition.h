#pragma once

#include "core/Basics.h"
#include "player/BoosterType.h"

namespace Match3Engine {

/// Decides when a tutorial step is over. It is stored in its step and reused, so each wait starts afresh.
struct FUECondition {
    virtual ~FUECondition() = default;
    virtual Routine Wait() = 0;

    bool isFinished = false;
};

/// A condition that the window's closing fulfils.
struct FUEWindowCondition : FUECondition {
protected:
    void Listen();

private:
    void OnFInish();
};

/// Until the popup is closed, or its time is up.
struct FUEWaitUntilClickCondition : FUEWindowCondition {
    static void Describe(TypeBuilder<FUEWaitUntilClickCondition>& type);
    Routine Wait() override;

    float time = 20;
};

/// Until the popup is closed, or the step sets `isFinished`.
struct FUEWaitUntilButtonClickedStepData : FUEWindowCondition {
    static void Describe(TypeBuilder<FUEWaitUntilButtonClickedStepData>&) {}
    Routine Wait() override;
};

/// Until that many fewer moves are left, which never happens in a timed level.
struct FUEWaitUntilMoveCondition : FUECondition {
    static void Describe(TypeBuilder<FUEWaitUntilMoveCondition>& type);
    static Routine MovesSpent(int count);
    Routine Wait() override;

    int movesCount = 1;
};

struct FUEWaitForSecondsCondition : FUECondition {
    static void Describe(TypeBuilder<FUEWaitForSecondsCondition>& type);
    Routine Wait() override { co_await engine::Seconds(time); }

    float time = 0;
};

/// No wait: the step has done the waiting itself.
struct FUERefillMovesCondition : FUECondition {
    static void Describe(TypeBuilder<FUERefillMovesCondition>&) {}
    Routine Wait() override { co_return; }
};

/// Until the player has fewer of that booster than at the start.
struct FUEWaitUntilBoosterWasteStepData : FUECondition {
    static void Describe(TypeBuilder<FUEWaitUntilBoosterWasteStepData>& type);
    Routine Wait() override;

    BoosterType boosterType{};
};

} // namespace Match3Engine
