/*
 * Plays, queues and queries clips by name on a player that may be null. Without one nothing is
 * played, the length is 0 and the name is empty.
 */
#include "match3/specials/effects/AnimationExtension.h"

#include "engine/animation/ClipPlayer.h"

namespace Match3Engine::AnimationExtension {

float PlayAnimation(Ref<engine::ClipPlayer> animation, const std::string& name, bool queue)
{
    if (!animation)
        return 0;
    return queue ? animation->Queue(name) : animation->Play(name);
}

std::string GetPlayingAnimation(Ref<engine::ClipPlayer> animation)
{
    return animation ? animation->PlayingClip() : std::string();
}

} // namespace Match3Engine::AnimationExtension
