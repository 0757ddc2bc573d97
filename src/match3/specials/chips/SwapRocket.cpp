#include "match3/specials/chips/SwapRocket.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(SwapRocket, Chip);

void SwapRocket::Activate(Side)
{
    Pending();
}

} // namespace Match3Engine
