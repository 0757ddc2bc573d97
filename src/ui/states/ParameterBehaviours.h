#pragma once

// State behaviours that set parameters of their animator.

#include "core/Basics.h"
#include "engine/animation/StateBehaviour.h"

/// The base of those that give a flag a fixed value.
class SetBoolBehaviour : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetBoolBehaviour>& type);

protected:
    void Apply(engine::Animator& animator) const;

private:
    std::string variableName;
    bool variableValue = false;
};

class SetBoolOnEnter : public SetBoolBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override { Apply(animator); }
};

class SetBoolOnExit : public SetBoolBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::StateInfo&) override { Apply(animator); }
};

class SetStateMachineBoolOnExit : public SetBoolBehaviour {
public:
    void OnMachineExit(engine::Animator& animator) override { Apply(animator); }
};

/// Keeps a flag set while the animator is inside its sub-machine.
class SetStateMachineBool : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetStateMachineBool>& type);

    void OnMachineEnter(engine::Animator& animator) override;
    void OnMachineExit(engine::Animator& animator) override;

private:
    std::string variableName;
};

/// Chooses one of several variants by number.
class SetRandomInt : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetRandomInt>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;
    virtual void Action(engine::Animator&, const engine::StateInfo&, int /*layerIndex*/) {}

private:
    std::string intParameterName;
    int numberOfStates = 0;
};

/// Chooses one of several variants that are spread evenly from 0 to 1.
class SetRandomFloat : public engine::StateBehaviour {
public:
    static void Describe(TypeBuilder<SetRandomFloat>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&) override;

private:
    std::string floatParameterName;
    int numberOfStates = 0;
};
