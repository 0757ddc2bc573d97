#pragma once

// State behaviours through which the animations of the town's characters reach the game.

#include "core/Basics.h"
#include "engine/animation/StateBehaviour.h"

class AnimationObjectsActivator;
class CharacterAnimatorController;

/// The base of those that speak of one of a character's animations.
class CharacterEventBehaviour : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<CharacterEventBehaviour>& type);

protected:
    /// Releases whoever waits for the character's animation to end, if that animation is this one.
    void ReleaseIfCurrent(const engine::Animator& animator);
    /// The character's animation controller, taken from the animator's object when it is first needed.
    Ref<CharacterAnimatorController> Controller(const engine::Animator& animator);

    std::string AnimationName;

private:
    Ref<CharacterAnimatorController> animController;
};

/// Ends the awaited animation when its state is entered.
class CallEventOnEnter : public CharacterEventBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override { ReleaseIfCurrent(animator); }
};

/// Ends the awaited animation at any time during its state.
class CallEventOnUpdate : public CharacterEventBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo&) override { ReleaseIfCurrent(animator); }
};

/// The base of those that show an animation's props while it lasts, and end the awaited animation after it.
class AnimationPropsBehaviour : public CharacterEventBehaviour {
public:
    static void Describe(TypeBuilder<AnimationPropsBehaviour>& type);

protected:
    void Enter(const engine::Animator& animator);
    void Exit(const engine::Animator& animator);

private:
    void ShowProps(const engine::Animator& animator, bool shown);

    /// Nothing happens at the end.
    bool onlyActivate = false;
    Ref<AnimationObjectsActivator> animObjActivator;
};

/// For an animation of one state.
class CallEvent : public AnimationPropsBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override { Enter(animator); }
    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override { Exit(animator); }
};

/// For an animation that is a sub-machine.
class CallEventStateMachine : public AnimationPropsBehaviour {
public:
    void OnMachineEnter(engine::Animator& animator) override { Enter(animator); }
    void OnMachineExit(engine::Animator& animator) override { Exit(animator); }
};

/// Sets a trigger of another character, or of an animated object, when its state is left.
class SetTargetTriggerOnExit : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetTargetTriggerOnExit>& type);

    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override;

private:
    std::string targetName;
    std::string variableName;
};
