#include "match3/blockers/unicorns/UnicornClover.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void UnicornClover::Initialize()
{
    Pending();
}

} // namespace Match3Engine
