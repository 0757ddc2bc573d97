#pragma once

#include "core/Basics.h"

namespace Match3Engine {

class FUEAction;
class FUEMechanic;
class UIFUEMaskController;
class UIMatch3FUEWindow;

/// Runs the steps of an in-level tutorial, one after another, and records it as completed.
class FUEController : public Component {
public:
    /// Steps reach the window and the mask through it.
    static inline Ref<FUEController> fueInProgress;
    /// Kept after the run.
    static inline Asset<FUEAction> actionCurrent;
    /// The level has been handed back already; the remaining steps are only reported.
    static inline bool skip = false;

    /// `callback` comes once, when the tutorial ends or is stopped; at once if it was completed before.
    virtual void StartTutor(const std::string& currentFUE, Asset<FUEMechanic> fueMechanic, bool shouldRepeatFUE,
                            Action callback);
    /// Records the tutorial as completed, in the save on the disk too.
    virtual void SaveTutor();
    /// Records the running tutorial as completed and writes the save at once, for a lesson that the player has
    /// finished while its last step still waits to wind down.
    void SaveTutorNow();
    void CallFUEEnd();
    /// Gives the scene back now. The running step still waits for its condition.
    Routine StopFUE();
    void showNeverShowAgainBtn(bool show);

    void OnDestroy() override { Abandon(); }

    Ref<UIMatch3FUEWindow> popup;
    Ref<UIFUEMaskController> mask;

private:
    Routine TutorRoutine(Asset<FUEMechanic> fueMechanic);
    /// Undoes what would outlive a level that is left or restarted in the middle of a step.
    void Abandon();
    /// Keeps every move and booster from the board until the first step has taken it.
    void HoldBoard(bool hold);

    std::string currentFUE;
    Action callback;
    bool holdsBoard = false;
};

} // namespace Match3Engine
