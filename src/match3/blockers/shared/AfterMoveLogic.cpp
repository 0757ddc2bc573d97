/*
 * Polls the move counter once a frame and compares it with the last value noted. A drop runs Turn,
 * which brackets the subclass's steps with the input lock; a rise calls OnMovesAdded.
 */
#include "match3/blockers/shared/AfterMoveLogic.h"

#include "match3/input/ControlAssistant.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

void AfterMoveLogic::Initialize(const FieldData& fieldData)
{
    LevelMiniLogic::Initialize(fieldData);
    _prevMovesCount = SessionAssistant::MovesCount();
}

void AfterMoveLogic::ResetAll()
{
    LevelMiniLogic::ResetAll();
    _prevMovesCount = 0;
}

Routine AfterMoveLogic::MainRoutine()
{
    while (true) {
        const int moves = SessionAssistant::MovesCount();
        // At 0 moves the old value is kept: after 1 to 0, five added moves read as 1 to 5, a rise
        // and not a turn.
        if (!_failed && moves > 0) {
            const int before = std::exchange(_prevMovesCount, moves);
            if (moves < before)
                co_await Turn();
            else if (moves > before)
                OnMovesAdded();
        }
        co_await NextFrame();
    }
}

Routine AfterMoveLogic::Turn()
{
    ControlAssistant::LockInput();
    co_await SessionAssistant::WaitFor(&SessionAssistant::CanIWait, quietSeconds);
    {
        const BusyHold hold{Busy::animate, Busy::matching};
        co_await TakeTurn();
    }
    co_await BeforeUnlock();
    ControlAssistant::UnlockInput();
    co_await AfterUnlock();
}

} // namespace Match3Engine
