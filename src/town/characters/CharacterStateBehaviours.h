#pragma once

// Animator state behaviours of the town characters: parameters set or reset as states come and go, and idle
// variations chosen after a wait.

#include "engine/animation/StateBehaviour.h"

#include <string>
#include <vector>

/// Resets triggers when its state is entered, or, without `onEnter`, when it is left.
class ResetTrigger : public engine::StateBehaviour {
public:
    static void Describe(engine::TypeBuilder<ResetTrigger>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override;

    std::vector<std::string> resetTriggers;
    bool onEnter = true;

private:
    void ResetAll(engine::Animator& animator) const;
};

/// Sets a bool when its state is entered.
class SetBool : public engine::StateBehaviour {
public:
    static void Describe(engine::TypeBuilder<SetBool>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;

    std::string name;
    bool value = false;
};

/// Counts down while its state plays and then acts, once or again and again.
class BaseWaitingBehaviour : public engine::StateBehaviour {
public:
    static void Describe(engine::TypeBuilder<BaseWaitingBehaviour>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

    bool loop = false;
    float waitingTime = 10;

protected:
    virtual void Action(engine::Animator& /*animator*/, const engine::StateInfo& /*state*/, int /*layer*/) {}

    float m_Time = 0;
    bool m_Finished = false;
};

/// Sets a trigger after the wait.
class WaitAndSetTrigger : public BaseWaitingBehaviour {
public:
    static void Describe(engine::TypeBuilder<WaitAndSetTrigger>& type);

    std::string trigger;

protected:
    void Action(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};

/// Picks one of `numberOfStates` variations into an integer parameter, then sets the trigger.
class WaitAndSetRandomInt : public WaitAndSetTrigger {
public:
    static void Describe(engine::TypeBuilder<WaitAndSetRandomInt>& type);

    std::string intParameterName;
    int numberOfStates = 0;

protected:
    void Action(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
};
