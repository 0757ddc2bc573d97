#pragma once

#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

/// A mechanic that takes a turn after each move but the last. The player is locked out from the move until the turn
/// has ended, and the board stands still during `TakeTurn`.
class AfterMoveLogic : public LevelMiniLogic {
public:
    /// Notes the moves left; the subclass starts `MainRoutine`.
    void Initialize(const FieldData& fieldData) override;
    void ResetAll() override;
    /// Idles while the logic has failed.
    Routine MainRoutine() override;

protected:
    /// Once the board has been quiet for `quietSeconds`.
    virtual Routine TakeTurn() = 0;
    /// The board runs again; the player is still locked out.
    virtual Routine BeforeUnlock() { co_return; }
    virtual Routine AfterUnlock() { co_return; }
    /// Moves were bought or won.
    virtual void OnMovesAdded() {}

    float quietSeconds = 0.1f;
    int _prevMovesCount = 0;

private:
    Routine Turn();
};

} // namespace Match3Engine
