#pragma once

#include "core/Basics.h"

namespace engine {
class TweenPlayer;
}

/// Plays the `TweenPlayer`s of one id on several objects.
class UITweenElementAnimation : public Component {
public:
    static void Describe(TypeBuilder<UITweenElementAnimation>& type);

    void PlayAnimation(const std::string& animName);
    bool IsAnimationPlaying(const std::string& animName) const;

    void OnCreate() override;

    std::vector<Ref<SceneObject>> goTargets;

private:
    /// Those on the targets when the component was made.
    std::vector<Ref<engine::TweenPlayer>> _tweenAnimations;
};
