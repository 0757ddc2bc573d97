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

bool UITweenElementAnimation::IsAnimationPlaying(const std::string& animName) const
{
    return std::ranges::any_of(goTargets,
                               [&](Ref<SceneObject> target) { return TweenPlayer::IsAnyPlaying(target, animName); });
}
