#pragma once

#include "core/Basics.h"

/// Plays a town character's animations on the animator of its object.
class CharacterAnimatorController : public Component {
public:
    /// The last animation played through it has ended.
    bool isSetAnimationEnd = false;
    /// Someone waits for the end of `currentAnimation`.
    bool isWaitEndAnimation = false;
    std::string currentAnimation;
};
