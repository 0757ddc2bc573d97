#include "match3/blockers/countdown/CountdownBomb.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void CountdownBomb::SetupCountdownBomb(int)
{
    Pending();
}

void CountdownBomb::PostCloseWindowAction()
{
    Pending();
}

} // namespace Match3Engine
