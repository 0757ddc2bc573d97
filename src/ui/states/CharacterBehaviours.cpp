#include "ui/states/CharacterBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/AnimationObject.h"
#include "town/characters/AnimationObjectsActivator.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"

using namespace engine;

namespace {

void ReleaseAwaitedEnd(Ref<CharacterAnimatorController> controller)
{
    if (controller && std::exchange(controller->isWaitEndAnimation, false))
        controller->isSetAnimationEnd = true;
}

void ShowProps(const Animator& animator, const std::string& animation, bool shown)
{
    if (const Ref<AnimationObjectsActivator> activator = animator.GetComponent<AnimationObjectsActivator>())
        activator->SetActiveGameObject(animation, shown);
}

Ref<CharacterAnimatorController> FindTarget(const std::string& name)
{
    const Ref<GameController> game = GameController::Instance();
    if (const Ref<BaseCharacter> character = game->GetCharacterByName(name))
        return character->AnimController;
    const std::vector<Ref<AnimationObject>> objects = game->GetAnimationObjectByName(name);
    return objects.empty() ? nullptr : objects.front()->AnimController;
}

} // namespace

ENGINE_TYPE(CharacterEventBehaviour, StateBehaviour);
ENGINE_TYPE(CallEventOnEnter, CharacterEventBehaviour);
ENGINE_TYPE(CallEventOnUpdate, CharacterEventBehaviour);
ENGINE_TYPE(AnimationPropsBehaviour, CharacterEventBehaviour);
ENGINE_TYPE(CallEvent, AnimationPropsBehaviour);
ENGINE_TYPE(CallEventStateMachine, AnimationPropsBehaviour);
ENGINE_TYPE(SetTargetTriggerOnExit, StateBehaviour);

void CharacterEventBehaviour::Describe(TypeBuilder<CharacterEventBehaviour>& type)
{
    ENGINE_FIELDS(type, AnimationName);
}

void CharacterEventBehaviour::ReleaseIfCurrent(const Animator& animator) const
{
    const Ref<CharacterAnimatorController> controller = animator.GetComponent<CharacterAnimatorController>();
    if (controller && controller->currentAnimation == AnimationName)
        ReleaseAwaitedEnd(controller);
}

void AnimationPropsBehaviour::Describe(TypeBuilder<AnimationPropsBehaviour>& type)
{
    ENGINE_FIELDS(type, onlyActivate);
}

void AnimationPropsBehaviour::Enter(const Animator& animator) const
{
    ShowProps(animator, AnimationName, true);
}

void AnimationPropsBehaviour::Exit(const Animator& animator) const
{
    if (onlyActivate)
        return;
    ReleaseAwaitedEnd(animator.GetComponent<CharacterAnimatorController>());
    ShowProps(animator, AnimationName, false);
}

void SetTargetTriggerOnExit::Describe(TypeBuilder<SetTargetTriggerOnExit>& type)
{
    ENGINE_FIELDS(type, targetName, variableName);
}

void SetTargetTriggerOnExit::OnStateExit(Animator&, const StateInfo&)
{
    const Ref<CharacterAnimatorController> target = FindTarget(targetName);
    if (const Ref<Animator> animator = target ? target->GetComponent<Animator>() : nullptr)
        animator->SetTrigger(variableName);
}
