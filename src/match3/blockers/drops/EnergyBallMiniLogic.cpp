#include "match3/blockers/drops/EnergyBallMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void EnergyBallMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

} // namespace Match3Engine
