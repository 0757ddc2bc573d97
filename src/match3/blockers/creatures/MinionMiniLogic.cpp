#include "match3/blockers/creatures/MinionMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void MinionMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

} // namespace Match3Engine
