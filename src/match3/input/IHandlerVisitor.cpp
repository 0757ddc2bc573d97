/*
 * Falls back to the chip's `OnClick`, which is virtual, so a handler's override runs.
 */
#include "match3/input/IHandlerVisitor.h"

#include "match3/blockers/unicorns/Unicorn.h"

namespace Match3Engine {

void IHandlerVisitor::OnClick(Ref<Unicorn> unicorn)
{
    OnClick(unicorn->chip);
}

} // namespace Match3Engine
