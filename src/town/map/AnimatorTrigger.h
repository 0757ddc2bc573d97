#pragma once

#include "core/Basics.h"

namespace engine {
class Animator;
}

/// Lets an animation's events set a trigger on another animator.
class AnimatorTrigger : public Component {
public:
    static void Describe(TypeBuilder<AnimatorTrigger>& type);

    /// Only while the animator's object is active in the scene.
    void SetTrigger(const std::string& name);

    Ref<engine::Animator> animator;
};
