/*
 * Shows and ends the animated tool of a booster. `PlaySkeletonAni` hides the booster bar and
 * starts the clip that the subclass named in its constructor; `aniCallback` closes the show with
 * the subclass's shake, word to the refill and, if allowed, the bar's return. The bag and the
 * spade don't override `Shake`, so they end without one.
 */
#include "match3/input/boosters/BoosterEffect.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "match3/input/boosters/KitchenBooster.h"
#include "match3/refill/DodController.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/specials/effects/CameraShake.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(BoosterEffect, Component);
ENGINE_TYPE(WoodenSpoonUsing, BoosterEffect);
ENGINE_TYPE(OvenMittenOta, BoosterEffect);
ENGINE_TYPE(PastryBagOta, BoosterEffect);
ENGINE_TYPE(CakeSpadeOta, BoosterEffect);
ENGINE_TYPE(PastryBagOtaCream, Component);

void BoosterEffect::Describe(TypeBuilder<BoosterEffect>& type)
{
    ENGINE_REQUIRED(type, SkeletonAni);
    ENGINE_FIELDS(type, fxTailObj, fxBangObj);
}

void OvenMittenOta::Describe(TypeBuilder<OvenMittenOta>& type)
{
    ENGINE_FIELDS(type, ParticleTail);
}

void BoosterEffect::PlaySkeletonAni()
{
    HUDController::HideBoosterButtonPanel();
    SkeletonAni->Owner()->SetActive(true);
    Owner()->SetLocalScale(Vec3(1));
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(SkeletonAni, {{.animName = animation}}, true);
}

// The owner is scaled to nothing but stays active; `PlaySkeletonAni` sets the scale back to 1.
void BoosterEffect::StopSkeletonAni()
{
    SkeletonAni->Owner()->SetActive(false);
    Owner()->SetLocalScale(Vec3(0));
}

void BoosterEffect::ShowFX()
{
    for (const Ref<SceneObject>& part : {fxTailObj, fxBangObj})
        if (part)
            part->SetActive(true);
}

void BoosterEffect::aniCallback(const std::string& fromAni)
{
    Log("{} aniCallback {}", Type().Name(), fromAni);
    Shake();
    if (const auto refill = DodController::Instance())
        refill->OnMatch3BoosterUsed();
    // The bar stays hidden if another booster has been armed meanwhile, or if the level is won.
    if (!KitchenBooster::IsAnyArmed() && !KitchenBooster::IsLevelWon())
        HUDController::ShowBoosterButtonPanel();
}

void WoodenSpoonUsing::Shake()
{
    CameraShake::ShakeView(0.6f, 0.12f, 0.1f);
}

void OvenMittenOta::Shake()
{
    CameraShake::TestShake();
}

} // namespace Match3Engine
