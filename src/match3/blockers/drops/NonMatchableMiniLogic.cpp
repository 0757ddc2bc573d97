#include "match3/blockers/drops/NonMatchableMiniLogic.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void NonMatchableMiniLogic::Initialize(const FieldData&)
{
    Pending();
    _complete = true;
}

} // namespace Match3Engine
