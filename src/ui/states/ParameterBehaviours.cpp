/*
 * Writes animator parameters when a state or sub-machine is entered or left. The flag behaviours
 * share SetBoolBehaviour::Apply and differ only in the event that calls it; the random ones draw a
 * new variant each time their state is entered.
 */
#include "ui/states/ParameterBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(SetBoolBehaviour, StateBehaviour);
ENGINE_TYPE(SetBoolOnEnter, SetBoolBehaviour);
ENGINE_TYPE(SetBoolOnExit, SetBoolBehaviour);
ENGINE_TYPE(SetStateMachineBoolOnExit, SetBoolBehaviour);
ENGINE_TYPE(SetStateMachineBool, StateBehaviour);
ENGINE_TYPE(SetRandomInt, StateBehaviour);
ENGINE_TYPE(SetRandomFloat, StateBehaviour);

void SetBoolBehaviour::Describe(TypeBuilder<SetBoolBehaviour>& type)
{
    ENGINE_FIELDS(type, variableName, variableValue);
}

// The value comes from the behaviour's data and is not put back later, so clearing the flag takes
// another behaviour.
void SetBoolBehaviour::Apply(Animator& animator) const
{
    animator.SetBool(variableName, variableValue);
}

void SetStateMachineBool::Describe(TypeBuilder<SetStateMachineBool>& type)
{
    ENGINE_FIELDS(type, variableName);
}

void SetStateMachineBool::OnMachineEnter(Animator& animator)
{
    animator.SetBool(variableName, true);
}

// Clears the flag whatever it was before the sub-machine was entered.
void SetStateMachineBool::OnMachineExit(Animator& animator)
{
    animator.SetBool(variableName, false);
}

void SetRandomInt::Describe(TypeBuilder<SetRandomInt>& type)
{
    ENGINE_FIELDS(type, intParameterName, numberOfStates);
}

void SetRandomInt::OnStateEnter(Animator& animator, const StateInfo&)
{
    // Variants count from zero: with numberOfStates at 3 the parameter becomes 0, 1 or 2.
    animator.SetInt(intParameterName, Random::Range(0, numberOfStates));
}

void SetRandomFloat::Describe(TypeBuilder<SetRandomFloat>& type)
{
    ENGINE_FIELDS(type, floatParameterName, numberOfStates);
}

void SetRandomFloat::OnStateEnter(Animator& animator, const StateInfo&)
{
    const auto variant = static_cast<float>(Random::Range(0, numberOfStates));
    // Dividing by one less than the count makes the last variant land on 1: four states give 0,
    // 1/3, 2/3 and 1. With a single state the divisor would be 0, so it is held at 1 and the
    // result is 0.
    animator.SetFloat(floatParameterName, variant / static_cast<float>(std::max(numberOfStates - 1, 1)));
}
