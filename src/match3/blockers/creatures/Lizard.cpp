#include "match3/blockers/creatures/Lizard.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void Lizard::SetupLizard(int)
{
    Pending();
}

void Lizard::PlayAnim(int)
{
    Pending();
}

} // namespace Match3Engine
