/*
 * Sets the picture of a single powerup and starts the particles under its effect object.
 */
#include "match3/screens/boosters/FreeBoosterObj.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "ui/animation/UIAnimationAssistant.h"

ENGINE_TYPE(FreeBoosterObj, Component);

void FreeBoosterObj::Describe(TypeBuilder<FreeBoosterObj>& type)
{
    ENGINE_REQUIRED(type, DiffSr, fx);
    ENGINE_FIELDS(type, DiffSprite);
}

void FreeBoosterObj::SetData(int type)
{
    // `at` throws past the end, so `DiffSprite` must follow the order of `Picture`.
    DiffSr->sprite = DiffSprite.at(type);
}

void FreeBoosterObj::PlayFx()
{
    UIAnimationAssistant::PlayChildParticles(fx);
}
