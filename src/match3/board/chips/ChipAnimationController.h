#pragma once

#include "match3/specials/effects/AnimationController.h"

namespace Match3Engine {

class ChipAnimations;

/// Plays the clips of a chip's table by role on the player of its own object. False for a role without a clip.
class ChipAnimationController : public AnimationController {
public:
    static void Describe(TypeBuilder<ChipAnimationController>& type);

    virtual bool PlayAppearAnimation(bool queued);
    virtual bool PlayDestroyAnimation(bool queued);
    virtual bool PlayIdleAnimation(bool queued);
    virtual bool PlayFallAnimation(bool queued);
    virtual bool PlayFadeInAnimation(bool queued);
    virtual bool PlayFadeOutAnimation(bool queued);
    virtual bool PlayBumpDownAnimation(bool queued);
    virtual bool PlayLandingAnimation(bool queued);
    virtual bool PlayHintAnimation(bool queued);
    virtual bool PlayLockedAnimation(bool queued);
    virtual bool PlayDefeatAnimation(bool queued);
    virtual bool IsPlayBumpDownAnimation() const;
    virtual bool IsPlayIdleAnimation() const;
    virtual bool IsPlayHintAnimation() const;

    Asset<ChipAnimations> animations;
};

} // namespace Match3Engine
