/*
 * Plays and queries a chip's clips by role, leaving the choice of clip to the ChipAnimations
 * table. Each method hands the inherited player to the table's method for the same role and
 * returns its answer unchanged. The queued flag passes through untouched too, so its effect is
 * settled in the table. Nothing is remembered here between calls.
 */
#include "match3/board/chips/ChipAnimationController.h"

#include "engine/reflect/Describe.h"
#include "match3/specials/effects/ChipAnimations.h"

namespace Match3Engine {

ENGINE_TYPE(ChipAnimationController, AnimationController);

void ChipAnimationController::Describe(TypeBuilder<ChipAnimationController>& type)
{
    // Every method below uses the table without a null check, so an object with this component has
    // to have one set.
    ENGINE_REQUIRED(type, animations);
}

bool ChipAnimationController::PlayAppearAnimation(bool queued)
{
    return animations->PlayAppearAnimation(animation, queued);
}

bool ChipAnimationController::PlayDestroyAnimation(bool queued)
{
    return animations->PlayDestroyAnimation(animation, queued);
}

bool ChipAnimationController::PlayIdleAnimation(bool queued)
{
    return animations->PlayIdleAnimation(animation, queued);
}

bool ChipAnimationController::PlayFallAnimation(bool queued)
{
    return animations->PlayFallAnimation(animation, queued);
}

bool ChipAnimationController::PlayFadeInAnimation(bool queued)
{
    engine::Log("FadeIn Play");
    return animations->PlayFadeInAnimation(animation, queued);
}

bool ChipAnimationController::PlayFadeOutAnimation(bool queued)
{
    engine::Log("FadeOut Play");
    return animations->PlayFadeOutAnimation(animation, queued);
}

bool ChipAnimationController::PlayBumpDownAnimation(bool queued)
{
    return animations->PlayBumpDownAnimation(animation, queued);
}

bool ChipAnimationController::PlayLandingAnimation(bool queued)
{
    return animations->PlayLandingAnimation(animation, queued);
}

bool ChipAnimationController::PlayHintAnimation(bool queued)
{
    return animations->PlayHintAnimation(animation, queued);
}

bool ChipAnimationController::PlayLockedAnimation(bool queued)
{
    return animations->PlayLockedAnimation(animation, queued);
}

bool ChipAnimationController::PlayDefeatAnimation(bool queued)
{
    return animations->PlayDefeatAnimation(animation, queued);
}

// Bump, idle and hint are the roles that can be asked about here; the others can be played but not
// queried.
bool ChipAnimationController::IsPlayBumpDownAnimation() const
{
    return animations->IsPlayBumpDownAnimation(animation);
}

bool ChipAnimationController::IsPlayIdleAnimation() const
{
    return animations->IsPlayIdleAnimation(animation);
}

bool ChipAnimationController::IsPlayHintAnimation() const
{
    return animations->IsPlayHintAnimation(animation);
}

} // namespace Match3Engine
