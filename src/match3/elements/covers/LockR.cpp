/*
 * Plays the tap clip of one lock piece, which `Lock` asks for on a tap and when a hit leaves the
 * side rope in place.
 */
#include "match3/elements/covers/LockR.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(LockR, Component);

void LockR::Describe(TypeBuilder<LockR>& type)
{
    ENGINE_REQUIRED(type, _animationController);
}

void LockR::OnPlayTapAnimation()
{
    _animationController->Play("LockTapBling");
}

} // namespace Match3Engine
