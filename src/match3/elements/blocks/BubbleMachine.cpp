/*
 * Turns state numbers into skeleton clips and leaves the handling of hits to `BubbleMachineImpl`.
 */
#include "match3/elements/blocks/BubbleMachine.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/throwers/BubbleMachineImpl.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(BubbleMachine, ThrowingBlock);

void BubbleMachine::OnCreate()
{
    // Made before the base's hook runs, since `PassHitOn` needs it.
    _impl = std::make_shared<BubbleMachineImpl>();
    ThrowingBlock::OnCreate();
}

void BubbleMachine::PlaySkeletonAnim(int aniType)
{
    static const std::map<int, const char*> names{{10, "6"}, {20, "4"}, {21, "5"}, {30, "2"}, {31, "3"}};
    // Numbers that are not listed, 0 among them, play "1".
    ElementKit::PlaySkeleton(ChipSkeleton, names.contains(aniType) ? names.at(aniType) : "1",
                             aniType == 21 || aniType == 31);
}

} // namespace Match3Engine
