/*
 * Each frame the walker's speed, reached through the main body's controller, is written to a
 * second animator with that controller's own damping time, so both bodies change pace alike. A
 * missing animator, parent or walker leaves the animator as it is.
 */
#include "town/characters/CharacterAnimatorControllerListener.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(CharacterAnimatorControllerListener, Component);

void CharacterAnimatorControllerListener::Describe(TypeBuilder<CharacterAnimatorControllerListener>& type)
{
    ENGINE_FIELDS(type, animator, parent);
}

void CharacterAnimatorControllerListener::Update()
{
    if (!animator || !parent)
        return;
    if (const Ref<MovementController> walker = parent->MovementAgent())
        animator->SetFloat(CharacterAnimatorController::FORWARD, walker->GetCurrentSpeed(), parent->forwardDampTime,
                           engine::Time::Delta());
}
