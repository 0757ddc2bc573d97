#include "match3/blockers/countdown/CountdownBombIcePackMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void CountdownBombIcePackMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

} // namespace Match3Engine
