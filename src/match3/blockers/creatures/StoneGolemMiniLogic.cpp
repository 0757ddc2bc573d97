#include "match3/blockers/creatures/StoneGolemMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void StoneGolemMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

void StoneGolemMiniLogic::MoveStoneGolemsDown(int)
{
    Pending();
}

} // namespace Match3Engine
