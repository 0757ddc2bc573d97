#include "match3/blockers/unicorns/UnicornMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void UnicornMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

void UnicornMiniLogic::MoveUnicornsDown(int)
{
    Pending();
}

} // namespace Match3Engine
