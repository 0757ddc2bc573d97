#pragma once

#include "core/Basics.h"

namespace engine {
class Animator;
}

class CharacterAnimatorController;

/// Keeps a character's second animated body in step: its animator's speed follows the walker of the main body.
class CharacterAnimatorControllerListener : public Component {
public:
    static void Describe(TypeBuilder<CharacterAnimatorControllerListener>& type);

    void Update() override;

    Ref<engine::Animator> animator;
    Ref<CharacterAnimatorController> parent;
};
