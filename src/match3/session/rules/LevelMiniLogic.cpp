/*
 * Marks a mini logic as playing, clears its outcome flags and stops its routines on `ResetAll`,
 * and supplies a `MainRoutine` that ends at once.
 */
#include "match3/session/rules/LevelMiniLogic.h"

namespace Match3Engine {

void LevelMiniLogic::Initialize(const FieldData&)
{
    _playing = true;
}

void LevelMiniLogic::ResetAll()
{
    _playing = true;
    _complete = _failed = _finished = false;
    StopAllRoutines();
}

Routine LevelMiniLogic::MainRoutine()
{
    co_return;
}

} // namespace Match3Engine
