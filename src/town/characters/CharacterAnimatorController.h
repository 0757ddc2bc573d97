#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

namespace engine {
class Animator;
}

/// Plays a town character's animations on the animator of its object.
class CharacterAnimatorController : public Component {
public:
    /// The animator it drives.
    Ref<engine::Animator> Animator() const
    {
        Pending();
        return {};
    }
    /// False while the current state holds the character in place.
    bool IsCanMove() const
    {
        Pending();
        return true;
    }
    /// Plays an animator parameter: held as a bool for `animTime` seconds when `playCount` is 0, else as a trigger.
    void PlayAnimation(const std::string& /*animName*/, float /*animTime*/, int /*playCount*/, bool /*reverse*/)
    {
        Pending();
        // Without an animator the animation counts as ended at once, so nobody waits for it.
        isSetAnimationEnd = true;
        isWaitEndAnimation = false;
    }

    /// The last animation played through it has ended.
    bool isSetAnimationEnd = false;
    /// Someone waits for the end of `currentAnimation`.
    bool isWaitEndAnimation = false;
    std::string currentAnimation;
};
