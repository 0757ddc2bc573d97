#include "match3/blockers/unicorns/Unicorn.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void Unicorn::Initialize()
{
    Pending();
}

void Unicorn::PlayAnim(int)
{
    Pending();
}

void Unicorn::StartBodyGlow()
{
    Pending();
}

} // namespace Match3Engine
