#include "match3/blockers/unicorns/UnicornTargetBox.h"

#include "core/Pending.h"

using namespace engine;

namespace Match3Engine {

void UnicornTargetBox::Initialize()
{
    Pending();
}

void UnicornTargetBox::PlaySkeletonAnim()
{
    Pending();
}

} // namespace Match3Engine
