#include "match3/blockers/countdown/CountdownBombMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void CountdownBombMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

void CountdownBombMiniLogic::AddCountdown(int)
{
    Pending();
}

} // namespace Match3Engine
