/*
 * Passes calls on to a StateMachineRun, which holds the current state and the live parameter
 * values. The run is made on first use, from the machine or else from the bare clips, and is
 * dropped when the machine changes. OnEnable wakes the driver, and since it always counts as busy,
 * it is advanced each frame until it is switched off.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachineRun.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Animator, AnimationDriver);

void Animator::Describe(TypeBuilder<Animator>& type)
{
    ENGINE_FIELDS(type, machine, clips);
    ENGINE_METHODS(type, Play, SetTrigger, ResetTrigger);
}

float Animator::Play(std::string_view name)
{
    const auto active = Run();
    const StateMachine::State* state = active->Machine().FindState(name);
    if (!state)
        return 0;
    // A state that is already playing is not entered again, so repeated calls do not restart it.
    if (!active->IsPlaying(*state))
        active->GoTo(*this, state, false);
    return active->Info().length;
}

void Animator::Stop()
{
    Run()->GoTo(*this, nullptr, false);
}
void Animator::Advance(float seconds)
{
    Run()->Advance(*this, seconds * speed);
}
StateInfo Animator::CurrentState() const
{
    return Run()->Info();
}
float Animator::ClipLength(std::string_view clip) const
{
    return Clips().Length(clip);
}

void Animator::SetMachine(Asset<StateMachine> newMachine)
{
    machine = std::move(newMachine);
    // The member is emptied before the old run is reset, so anything that calls back during the
    // reset gets a run of the new machine.
    if (const auto old = std::exchange(run, nullptr))
        old->Reset();
}

bool Animator::IsReady() const
{
    return (machine || !clips.All().empty()) && Owner()->IsActive();
}
const std::vector<StateMachine::Parameter>& Animator::Parameters() const
{
    return Run()->parameters;
}

const StateMachine::Parameter* Animator::FindParameter(std::string_view name) const
{
    const auto found = std::ranges::find(Parameters(), name, &StateMachine::Parameter::name);
    return found == Parameters().end() ? nullptr : &*found;
}

float Animator::GetFloat(std::string_view name) const
{
    const StateMachine::Parameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    for (StateMachine::Parameter& parameter : Run()->parameters)
        if (parameter.name == name)
            parameter.value = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime)
{
    // The share of the old gap that remains is exp(-deltaTime / dampTime), so the pace hardly
    // depends on the frame rate. From 0 towards 10 with both times 0.1, about 0.37 remains and the
    // result is near 6.3. A dampTime of 0 would divide by zero, so it sets the value directly.
    SetFloat(name, dampTime > 0 ? Mix(value, GetFloat(name), std::exp(-deltaTime / dampTime)) : value);
}

void Animator::OnEnable()
{
    Wake();
}

void Animator::OnDisable()
{
    // Reset only when the object itself is inactive; if just the component was switched off, the
    // run keeps its state and resumes there.
    if (run && !Owner()->IsActive())
        Run()->Reset();
}

std::shared_ptr<StateMachineRun> Animator::Run() const
{
    if (!run)
        run = std::make_shared<StateMachineRun>(machine ? machine : StateMachine::OfClips(clips), Owner());
    return run;
}

} // namespace engine
