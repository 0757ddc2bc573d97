#pragma once

#include "core/Basics.h"

/// Plays the `TweenPlayer`s of one id on several objects.
class UITweenElementAnimation : public Component {
public:
    static void Describe(TypeBuilder<UITweenElementAnimation>& type);

    void PlayAnimation(const std::string& animName);
    bool IsAnimationPlaying(const std::string& animName) const;

    std::vector<Ref<SceneObject>> goTargets;
};
