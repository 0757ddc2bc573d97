/*
 * Activates either burst and starts its child particles, and removes the first one after a fixed
 * wait.
 */
#include "match3/screens/hud/StarCollectFxController.h"

#include "engine/reflect/Describe.h"
#include "ui/animation/UIAnimationAssistant.h"

ENGINE_TYPE(StarCollectFxController, Component);

void StarCollectFxController::Describe(TypeBuilder<StarCollectFxController>& type)
{
    ENGINE_REQUIRED(type, Appear, End);
    ENGINE_METHODS(type, PlayAppear, PlayEnd, HideAppear);
}

void StarCollectFxController::Play(Ref<SceneObject> burst)
{
    burst->SetActive(true);
    UIAnimationAssistant::PlayChildParticles(burst);
}

Routine StarCollectFxController::HideAppear(float)
{
    co_await engine::Seconds(0.6);
    // The burst is destroyed, not hidden, so PlayAppear must not come after this.
    engine::Destroy(Appear);
}
