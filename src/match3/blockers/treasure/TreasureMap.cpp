#include "match3/blockers/treasure/TreasureMap.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void TreasureMap::Initialize()
{
    Pending();
}

void TreasureMap::Crush(bool)
{
    Pending();
}

} // namespace Match3Engine
