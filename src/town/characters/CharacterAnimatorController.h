#pragma once

#include "core/Basics.h"
#include "engine/animation/StateMachine.h"

namespace engine {
class Animator;
}

class MovementController;

/// Drives a town character's animator: the walking speed, the named animations that the story and the waypoints
/// play, and the signal that such an animation has ended, which both wait for.
class CharacterAnimatorController : public Component {
public:
    static constexpr char BLOCK_MOVE_TAG[] = "BlockMove";
    static constexpr char FORWARD[] = "forward";

    static void Describe(TypeBuilder<CharacterAnimatorController>& type);

    /// The animator it drives; empty until the object has started.
    Ref<engine::Animator> Animator() const { return _animator; }
    Ref<::MovementController> MovementAgent() const { return _movementAgent; }

    /// Plays an animator parameter: held as a bool for `animTime` seconds when `playCount` is 0, else set as a
    /// trigger whose clip reports its end. An unknown parameter sends the character back to its idle life.
    void PlayAnimation(const std::string& animName, float animTime, int playCount, bool reverse);
    /// Sets a bool parameter; nothing for an unknown name.
    void PlayBoolAnimation(const std::string& animName, bool isPlay);
    /// Resets a trigger or clears a bool; other kinds and unknown names are left alone.
    void ResetAnimation(const std::string& animName);
    /// Clears the bool of the current animation and ends the wait for it.
    void ResetAnimations();
    void SetBoolFalse() { ResetAnimations(); }
    /// Called by the clips' end events.
    void AnimationEnd() { EndAwaitedAnimation(); }
    void AnimationEnd(const std::string& /*animName*/) { EndAwaitedAnimation(); }
    /// Switches the animator on or off; either way nobody waits for an animation any more.
    void AnimatorActivate(bool enable);
    /// False while the animator's current state holds the character in place.
    bool IsCanMove() const;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    /// The town camera follows this character.
    bool moveCamera = false;
    float cameraLerpValue = 3;
    /// Seconds over which the speed parameter follows the walker.
    float forwardDampTime = 0.1f;
    /// The last animation played through it has ended.
    bool isSetAnimationEnd = false;
    /// Someone waits for the end of `currentAnimation`.
    bool isWaitEndAnimation = false;
    std::string currentAnimation;

private:
    void EndAwaitedAnimation();
    const engine::StateMachine::Parameter* FindParameter(const std::string& name) const;

    Ref<engine::Animator> _animator;
    /// The animator's parameters as they were when the object started.
    std::vector<engine::StateMachine::Parameter> parameters;
    Ref<::MovementController> _movementAgent;
    std::string _lastBoolAnim;
    /// Counts the animations played, so that a bool animation's timer knows whether another has followed it.
    int _plays = 0;
};
