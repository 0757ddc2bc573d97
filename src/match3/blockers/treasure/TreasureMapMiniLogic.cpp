#include "match3/blockers/treasure/TreasureMapMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void TreasureMapMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

} // namespace Match3Engine
