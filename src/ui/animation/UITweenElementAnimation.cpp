/*
 * Restarts the tweens of one id on the targets and tells whether such tweens are running. Playing
 * goes through the targets, whereas the query reads the list gathered in OnCreate, so it reports
 * nothing before that and misses tweens added later.
 */
#include "ui/animation/UITweenElementAnimation.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/TweenPlayer.h"

using namespace engine;

ENGINE_TYPE(UITweenElementAnimation, Component);

void UITweenElementAnimation::Describe(TypeBuilder<UITweenElementAnimation>& type)
{
    ENGINE_FIELDS(type, goTargets);
    ENGINE_METHODS(type, PlayAnimation);
}

void UITweenElementAnimation::PlayAnimation(const std::string& animName)
{
    for (const Ref<SceneObject>& target : goTargets)
        TweenPlayer::RestartAll(target, animName);
}

void UITweenElementAnimation::OnCreate()
{
    for (const Ref<SceneObject>& target : goTargets)
        if (target)
            std::ranges::copy(target->GetComponents<TweenPlayer>(), std::back_inserter(_tweenAnimations));
}

bool UITweenElementAnimation::IsAnimationPlaying(const std::string& animName) const
{
    // A gathered player may have been destroyed since, so each reference is tested before use.
    return std::ranges::any_of(_tweenAnimations, [&](Ref<TweenPlayer> player) {
        return player && player->id == animName && player->IsPlaying();
    });
}
