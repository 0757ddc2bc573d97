/*
 * These hooks change animator parameters when a state is entered, left or has played for a while.
 * The waiting ones share one countdown: OnStateEnter starts it, OnStateUpdate lowers it by the
 * frame time, and Action runs when it reaches zero. Subclasses override Action alone, and the
 * random variant calls its base to set the trigger.
 */
#include "town/characters/CharacterStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

using engine::Animator;
using engine::StateInfo;

ENGINE_TYPE(ResetTrigger, engine::StateBehaviour);
ENGINE_TYPE(SetBool, engine::StateBehaviour);
ENGINE_TYPE(BaseWaitingBehaviour, engine::StateBehaviour);
ENGINE_TYPE(WaitAndSetTrigger, BaseWaitingBehaviour);
ENGINE_TYPE(WaitAndSetRandomInt, WaitAndSetTrigger);

void ResetTrigger::Describe(engine::TypeBuilder<ResetTrigger>& type)
{
    ENGINE_FIELDS(type, resetTriggers, onEnter);
}

void ResetTrigger::OnStateEnter(Animator& animator, const StateInfo&)
{
    if (onEnter)
        ResetAll(animator);
}

void ResetTrigger::OnStateExit(Animator& animator, const StateInfo&)
{
    if (!onEnter)
        ResetAll(animator);
}

void ResetTrigger::ResetAll(Animator& animator) const
{
    for (const std::string& trigger : resetTriggers)
        animator.ResetTrigger(trigger);
}

void SetBool::Describe(engine::TypeBuilder<SetBool>& type)
{
    ENGINE_FIELDS(type, name, value);
}

void SetBool::OnStateEnter(Animator& animator, const StateInfo&)
{
    animator.SetBool(name, value);
}

void BaseWaitingBehaviour::Describe(engine::TypeBuilder<BaseWaitingBehaviour>& type)
{
    ENGINE_FIELDS(type, loop, waitingTime);
}

void BaseWaitingBehaviour::OnStateEnter(Animator&, const StateInfo&)
{
    // Each entry starts the full wait again, so nothing is carried over from an earlier visit to
    // the state.
    m_Time = waitingTime;
    m_Finished = false;
}

void BaseWaitingBehaviour::OnStateUpdate(Animator& animator, const StateInfo& state)
{
    if (m_Finished)
        return;
    m_Time -= engine::Time::Delta();
    if (m_Time > 0)
        return;
    Action(animator, state, 0);
    // The overshoot is dropped: with a wait of 10 and 0.01 left, a frame of 0.03 brings the time
    // to -0.02, and the next round starts from 10, not 9.98.
    if (loop)
        m_Time = waitingTime;
    else
        m_Finished = true;
}

void WaitAndSetTrigger::Describe(engine::TypeBuilder<WaitAndSetTrigger>& type)
{
    ENGINE_FIELDS(type, trigger);
}

void WaitAndSetTrigger::Action(Animator& animator, const StateInfo&, int)
{
    animator.SetTrigger(trigger);
}

void WaitAndSetRandomInt::Describe(engine::TypeBuilder<WaitAndSetRandomInt>& type)
{
    ENGINE_FIELDS(type, intParameterName, numberOfStates);
}

void WaitAndSetRandomInt::Action(Animator& animator, const StateInfo& state, int layer)
{
    // The number is set before the trigger, so a transition that the trigger starts already sees
    // the new variation.
    animator.SetInt(intParameterName, engine::Random::Range(0, numberOfStates));
    WaitAndSetTrigger::Action(animator, state, layer);
}
