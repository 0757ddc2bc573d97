/*
 * The walker's current speed goes into the animator each frame, while callers start named
 * animations and read two flags to learn when one has ended. PlayAnimation raises the waiting
 * flag, and a clip's end event, the timer of a bool animation, a reset or a switch of the animator
 * lowers it through EndAwaitedAnimation. Names are checked against the parameter list taken in
 * OnStart, so a play request that comes earlier finds no animator and counts as ended at once.
 */
#include "town/characters/CharacterAnimatorController.h"

#include "core/InvokeHelper.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/MovementController.h"
#include "town/map/CameraController.h"

using engine::StateMachine;
using Kind = StateMachine::Parameter::Kind;

ENGINE_TYPE(CharacterAnimatorController, Component);

void CharacterAnimatorController::Describe(TypeBuilder<CharacterAnimatorController>& type)
{
    ENGINE_FIELDS(type, moveCamera, cameraLerpValue, forwardDampTime);
    ENGINE_METHODS(type, ResetAnimations, SetBoolFalse);
    // The clips' end events call it with or without the animation's name.
    type.Method("AnimationEnd", static_cast<void (CharacterAnimatorController::*)(const std::string&)>(
                                    &CharacterAnimatorController::AnimationEnd));
}

void CharacterAnimatorController::OnCreate()
{
    _movementAgent = GetComponent<::MovementController>();
}

void CharacterAnimatorController::OnStart()
{
    _animator = GetComponent<engine::Animator>();
    // The search from the root takes in inactive objects too, so an animator on a body that is
    // hidden at the start is still found.
    if (!_animator)
        _animator = Owner()->Root()->GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    if (_animator)
        parameters = _animator->Parameters();
}

void CharacterAnimatorController::Update()
{
    if (_animator && _movementAgent)
        _animator->SetFloat(FORWARD, _movementAgent->GetCurrentSpeed(), forwardDampTime, engine::Time::Delta());
    if (moveCamera)
        if (const Ref<CameraController> camera = CameraController::Instance())
            camera->MoveCameraByTargetPosition(WorldPosition(), cameraLerpValue);
}

const StateMachine::Parameter* CharacterAnimatorController::FindParameter(const std::string& name) const
{
    const auto found = std::ranges::find(parameters, name, &StateMachine::Parameter::name);
    // The pointer leads into `parameters`, so it holds only as long as that vector is not filled
    // anew; OnStart is the one place that does so.
    return found == parameters.end() ? nullptr : &*found;
}

void CharacterAnimatorController::PlayAnimation(const std::string& animName, float animTime, int playCount,
                                                bool /*reverse*/)
{
    // Without an animator no clip could ever report its end, so the animation is marked as ended
    // here and nobody is left waiting.
    if (!_animator) {
        isSetAnimationEnd = true;
        isWaitEndAnimation = false;
        return;
    }
    if (!FindParameter(animName)) {
        // Whoever waits goes on, and the character takes up its idle life again instead of standing frozen.
        isSetAnimationEnd = true;
        isWaitEndAnimation = false;
        if (_movementAgent)
            _movementAgent->ForceStop();
        const Ref<BaseCharacter> character = GetComponent<BaseCharacter>();
        if (character && character->CharacterAI) {
            character->CharacterAI->Finish();
            character->CharacterAI->StartIdle();
        }
        return;
    }
    isSetAnimationEnd = false;
    isWaitEndAnimation = true;
    // A bool animation's timer is meant for that animation alone: any later one makes it stale.
    const int play = ++_plays;
    // Every bool is cleared before the new one is set, so two held animations do not compete.
    // Suppose play 4 is held for 3 seconds and play 5 starts after 1 second: the timer of play 4
    // still fires at 3 seconds, finds `_plays` at 5 and leaves the newer animation alone.
    if (playCount == 0) {
        for (const StateMachine::Parameter& parameter : parameters)
            if (parameter.kind == Kind::Bool)
                _animator->SetBool(parameter.name, false);
        _animator->SetBool(animName, true);
        _lastBoolAnim = animName;
        currentAnimation = animName;
        const Ref<CharacterAnimatorController> self = this;
        InvokeHelper::Invoke(
            [self, play] {
                if (self && self->_plays == play)
                    self->SetBoolFalse();
            },
            animTime);
    } else {
        // No timer is set for a trigger: the wait lasts until the clip's end event, a reset or
        // AnimatorActivate ends it.
        _animator->SetTrigger(animName);
        currentAnimation = animName;
    }
}

// The waiting flags and `_plays` stay untouched, so this neither starts a wait nor makes a running
// timer stale. A bool set here is still cleared by the next PlayAnimation with a `playCount` of 0.
void CharacterAnimatorController::PlayBoolAnimation(const std::string& animName, bool isPlay)
{
    if (_animator && FindParameter(animName))
        _animator->SetBool(animName, isPlay);
}

void CharacterAnimatorController::ResetAnimation(const std::string& animName)
{
    const StateMachine::Parameter* parameter = _animator ? FindParameter(animName) : nullptr;
    if (!parameter)
        return;
    if (parameter->kind == Kind::Trigger)
        _animator->ResetTrigger(animName);
    else if (parameter->kind == Kind::Bool)
        _animator->SetBool(animName, false);
}

void CharacterAnimatorController::ResetAnimations()
{
    if (!currentAnimation.empty() && _animator)
        _animator->SetBool(currentAnimation, false);
    EndAwaitedAnimation();
}

void CharacterAnimatorController::AnimatorActivate(bool enable)
{
    if (_animator)
        _animator->SetEnabled(enable);
    EndAwaitedAnimation();
}

bool CharacterAnimatorController::IsCanMove() const
{
    // With no animator there is no state that could hold the character, so it may move.
    return !_animator || _animator->CurrentState().tag != BLOCK_MOVE_TAG;
}

void CharacterAnimatorController::EndAwaitedAnimation()
{
    // Only a wait under way is ended; a second end event for the same animation changes nothing.
    if (isWaitEndAnimation) {
        isSetAnimationEnd = true;
        isWaitEndAnimation = false;
    }
}
