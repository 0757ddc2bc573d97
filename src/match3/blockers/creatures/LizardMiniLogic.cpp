#include "match3/blockers/creatures/LizardMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void LizardMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

void LizardMiniLogic::MoveLizardsDown(int)
{
    Pending();
}

void LizardMiniLogic::ForceFailLevel()
{
    Pending();
}

} // namespace Match3Engine
