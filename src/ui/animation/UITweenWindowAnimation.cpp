/*
 * Opens and closes a window by restarting the tweens with the matching id on its targets and then
 * playing the sound. Restarts and jumps go through the targets, while IsAnimationPlaying and
 * StopAnimation use a gathered list of tweens. Jumps play no sound.
 */
#include "ui/animation/UITweenWindowAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"

using namespace engine;

ENGINE_TYPE(UITweenWindowAnimation, UIBaseWindowAnimation);

void UITweenWindowAnimation::Describe(TypeBuilder<UITweenWindowAnimation>& type)
{
    ENGINE_FIELDS(type, goTargets);
}

void UITweenWindowAnimation::PlayOpenAnimation()
{
    for (const Ref<SceneObject>& target : goTargets)
        TweenPlayer::RestartAll(target, OPEN_ANIMATION_NAME);
    PlayOpenAudio();
}

void UITweenWindowAnimation::PlayCloseAnimation()
{
    for (const Ref<SceneObject>& target : goTargets)
        TweenPlayer::RestartAll(target, CLOSE_ANIMATION_NAME);
    PlayCloseAudio();
}

// Can run twice, on an early query and again in OnCreate, so the list is cleared first; otherwise
// tweens would be listed double. It is const, with mutable members, so that the const query can
// fill the list.
void UITweenWindowAnimation::CollectTweens() const
{
    collected = true;
    _tweenAnimations.clear();
    for (const Ref<SceneObject>& target : goTargets)
        if (target)
            std::ranges::copy(target->GetComponents<TweenPlayer>(), std::back_inserter(_tweenAnimations));
}

const std::vector<Ref<TweenPlayer>>& UITweenWindowAnimation::TweenAnimations() const
{
    if (!collected)
        CollectTweens();
    return _tweenAnimations;
}

// Tweens of any id count, so one that is neither "open" nor "close" also keeps the window in its
// animation state.
bool UITweenWindowAnimation::IsAnimationPlaying() const
{
    return std::ranges::any_of(TweenAnimations(),
                               [](Ref<TweenPlayer> player) { return player && player->IsPlaying(); });
}

void UITweenWindowAnimation::HideImmediately()
{
    JumpToEnd(CLOSE_ANIMATION_NAME);
}

void UITweenWindowAnimation::ShowImmediately()
{
    JumpToEnd(OPEN_ANIMATION_NAME);
}

void UITweenWindowAnimation::JumpToEnd(std::string_view id)
{
    for (const Ref<SceneObject>& target : goTargets) {
        // The opposite animation would go on, and undo the jump.
        for (const Ref<TweenPlayer>& player : target->GetComponents<TweenPlayer>())
            if (player->id != id && player->IsPlaying())
                player->Complete(false);
        TweenPlayer::CompleteAll(target, id);
    }
}

// Completes running tweens of either direction, which lets the opposite animation start without
// them interfering.
void UITweenWindowAnimation::StopAnimation()
{
    for (const Ref<TweenPlayer>& player : TweenAnimations())
        if (player && player->IsPlaying())
            player->Complete(false);
}
