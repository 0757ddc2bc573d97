/*
 * Finds the clip player on its own object at creation and passes clips to it by name. Play tells
 * only whether a clip was given, so it returns true even without a player.
 */
#include "match3/specials/effects/AnimationController.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "match3/specials/effects/AnimationExtension.h"

namespace Match3Engine {

ENGINE_TYPE(AnimationController, Component);

void AnimationController::OnCreate()
{
    animation = GetComponent<engine::ClipPlayer>();
}

bool AnimationController::Play(const Asset<engine::Clip>& clip, bool queued)
{
    if (clip)
        AnimationExtension::PlayAnimation(animation, clip->Name(), queued);
    return clip != nullptr;
}

} // namespace Match3Engine
