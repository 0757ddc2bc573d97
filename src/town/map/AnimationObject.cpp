/*
 * Collects its animator and movement components and registers itself once with the game
 * controller, at creation or, failing that, at start.
 */
#include "town/map/AnimationObject.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/characters/MovementController.h"

ENGINE_TYPE(AnimationObject, Component);

void AnimationObject::Describe(TypeBuilder<AnimationObject>& type)
{
    ENGINE_FIELDS(type, ObjectName);
}

void AnimationObject::OnCreate()
{
    // Fetched before Register, so the game controller receives an object whose component
    // references are already filled in.
    AnimController = GetComponent<CharacterAnimatorController>();
    MovementController = GetComponent<::MovementController>();
    if (GameController::HasInstance())
        Register();
}

void AnimationObject::OnStart()
{
    // An object made before the game controller registers as soon as the controller is there.
    if (!m_Inited && GameController::HasInstance())
        Register();
}

void AnimationObject::Register()
{
    m_Inited = true;
    GameController::Instance()->AddAnimationObject(this);
}
