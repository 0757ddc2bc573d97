/*
 * Tells a character's controller that an awaited animation has ended, and switches the props that
 * belong to it. The event behaviours compare their AnimationName with the controller's current
 * animation, while the props behaviours use it to pick the objects to show. Both end the wait
 * through ReleaseAwaitedEnd. SetTargetTriggerOnExit works apart from them and acts on a target
 * found by name.
 */
#include "ui/states/CharacterBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/CharacterAnimatorController.h"
#include "town/map/AnimationObject.h"
#include "town/map/AnimationObjectsActivator.h"

using namespace engine;

namespace {

// Swaps the waiting flag for the ended flag. A second call finds the waiting flag already false
// and does nothing, so one wait gets one end, even when CallEventOnUpdate calls this every frame.
void ReleaseAwaitedEnd(Ref<CharacterAnimatorController> controller)
{
    if (controller && std::exchange(controller->isWaitEndAnimation, false))
        controller->isSetAnimationEnd = true;
}

// A character takes precedence over animated objects of the same name. Of several such objects the
// first is used, and with none the result is null.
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

Ref<CharacterAnimatorController> CharacterEventBehaviour::Controller(const Animator& animator)
{
    if (!animController)
        animController = animator.GetComponent<CharacterAnimatorController>();
    return animController;
}

void CharacterEventBehaviour::ReleaseIfCurrent(const Animator& animator)
{
    const Ref<CharacterAnimatorController> controller = Controller(animator);
    // The name check keeps a state that is still running from ending the wait for another
    // animation.
    if (controller && controller->currentAnimation == AnimationName)
        ReleaseAwaitedEnd(controller);
}

void AnimationPropsBehaviour::Describe(TypeBuilder<AnimationPropsBehaviour>& type)
{
    ENGINE_FIELDS(type, onlyActivate);
}

void AnimationPropsBehaviour::ShowProps(const Animator& animator, bool shown)
{
    // The lookup is repeated on each call until it succeeds. Without an activator the props are
    // skipped, but Exit still releases the wait.
    if (!animObjActivator)
        animObjActivator = animator.GetComponent<AnimationObjectsActivator>();
    if (animObjActivator)
        animObjActivator->SetActiveGameObject(AnimationName, shown);
}

void AnimationPropsBehaviour::Enter(const Animator& animator)
{
    ShowProps(animator, true);
}

void AnimationPropsBehaviour::Exit(const Animator& animator)
{
    if (onlyActivate)
        return;
    // Unlike ReleaseIfCurrent, this compares no names: whichever animation the controller is
    // waiting for is released.
    ReleaseAwaitedEnd(Controller(animator));
    ShowProps(animator, false);
}

void SetTargetTriggerOnExit::Describe(TypeBuilder<SetTargetTriggerOnExit>& type)
{
    ENGINE_FIELDS(type, targetName, variableName);
}

void SetTargetTriggerOnExit::OnStateExit(Animator&, const StateInfo&)
{
    const Ref<CharacterAnimatorController> target = FindTarget(targetName);
    // A missing target or a target without an animator is passed over silently.
    if (const Ref<Animator> animator = target ? target->GetComponent<Animator>() : nullptr) {
        animator->ResetTrigger(variableName);
        animator->SetTrigger(variableName);
    }
}
