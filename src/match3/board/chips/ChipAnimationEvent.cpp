/*
 * Blends the ClipPlayer on the same object into the named clip over 0.2 seconds. The player is
 * used without a check, so it has to be there.
 */
#include "match3/board/chips/ChipAnimationEvent.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(ChipAnimationEvent, Component);

void ChipAnimationEvent::Describe(TypeBuilder<ChipAnimationEvent>& type)
{
    ENGINE_METHODS(type, PlayAnimation);
}

void ChipAnimationEvent::PlayAnimation(const std::string& name)
{
    GetComponent<engine::ClipPlayer>()->CrossFade(name, 0.2f);
}

} // namespace Match3Engine
