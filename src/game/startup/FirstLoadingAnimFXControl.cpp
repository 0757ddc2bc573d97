/*
 * Registers the loading screen's component and describes its effects and animator to the engine's
 * reflection.
 */
#include "game/startup/FirstLoadingAnimFXControl.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(FirstLoadingAnimFXControl, Component);

void FirstLoadingAnimFXControl::Describe(TypeBuilder<FirstLoadingAnimFXControl>& type)
{
    ENGINE_FIELDS(type, effects, animator);
}
