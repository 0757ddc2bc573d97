/*
 * Steps one animator through a shared machine, with clip playbacks, behaviours and parameter
 * values of its own. Each step advances the current clip, sends its events, updates the behaviours
 * and then looks for a transition. Behaviours and events may change the state in the middle of
 * this, so `changes` is raised by each change and compared afterwards, and the older work stops
 * when it differs.
 */
#include "engine/animation/StateMachineRun.h"

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"

namespace engine {

StateMachineRun::StateMachineRun(Asset<StateMachine> source, Ref<SceneObject> root)
    : parameters(source->Parameters()), machine(std::move(source))
{
    for (const State* state : machine->States()) {
        // Every state gets an entry, even without a clip, so that a state's index fits both lists.
        std::optional<ClipPlayback>& playback = playbacks.emplace_back();
        if (Asset<Clip> clip = machine->Clips().Find(state->clip.empty() ? state->name : state->clip))
            playback.emplace(std::move(clip), root).speed = state->speed;
        CopyValue(behaviours.emplace_back(), state->behaviours, RefMap());
    }
}

StateInfo StateMachineRun::Info() const
{
    if (!current)
        return {};
    StateInfo info{current->name, current->tag};
    if (const auto& playback = playbacks[current->index]) {
        // A clip of 2 seconds at speed 2 lasts 1 second. A speed of 0 or less counts as 1 here,
        // which avoids dividing by zero.
        info.length = playback->GetClip().length / (current->speed > 0 ? current->speed : 1);
        info.normalizedTime = playback->NormalizedTime();
    }
    return info;
}

bool StateMachineRun::IsPlaying(const State& state) const
{
    // `Contains` is false for null, so `current` is not followed when there is no state.
    return state.Contains(current) && playbacks[current->index] && playbacks[current->index]->IsRunning();
}

template <class Call>
void StateMachineRun::Notify(const State& state, Call call)
{
    const unsigned before = changes;
    // Goes from the outermost machine inwards. Once a call has changed the state, the remaining
    // behaviours are skipped.
    for (const State* holder : state.lineage)
        for (const auto& behaviour : behaviours[holder->index])
            if (behaviour && changes == before)
                Guarded([&] { call(*behaviour, *holder); });
}

void StateMachineRun::GoTo(Animator& animator, const State* target, bool blend)
{
    while (target && target->first)
        target = target->first;
    started = true;
    // Remembers the number of this change; a different count later means that a newer change has
    // taken over and this one must not go on.
    const unsigned thisChange = ++changes;

    // Taken before `current` is cleared, since `Info` is empty without a state. With `current`
    // null, a behaviour that calls `GoTo` while leaving does not make the same state exit twice.
    const StateInfo leftInfo = Info();
    const State* left = std::exchange(current, nullptr);
    if (left) {
        Notify(*left, [&](StateBehaviour& behaviour, const State&) { behaviour.OnStateExit(animator, leftInfo); });
        Notify(*left, [&](StateBehaviour& behaviour, const State& holder) {
            // Only a machine has a `first`, and it is left only if the target lies outside it.
            // Going from A/x to A/y keeps A, while a null target leaves every machine around the
            // state.
            if (holder.first && !holder.Contains(target))
                behaviour.OnMachineExit(animator);
        });
    }
    if (changes != thisChange)
        return;

    current = target;
    ClipPlayback* previous = PlaybackOf(left);
    // The new clip takes over from the previous one and fades over the target's time; if the
    // target has no clip, the previous one is settled instead.
    if (ClipPlayback* playback = PlaybackOf(target))
        playback->Start(previous, blend ? target->fade : 0);
    else if (previous)
        previous->Settle();
    if (!target || changes != thisChange)
        return;

    Notify(*target, [&](StateBehaviour& behaviour, const State& holder) {
        // On the first entry `left` is null and is contained in nothing, so all machines around
        // the target are entered, the outermost included.
        if (holder.first && !holder.Contains(left))
            behaviour.OnMachineEnter(animator);
    });
    if (changes == thisChange)
        Notify(*target, [&](StateBehaviour& behaviour, const State&) { behaviour.OnStateEnter(animator, Info()); });
}

void StateMachineRun::Advance(Animator& animator, float seconds)
{
    if (!started && !machine->States().empty())
        GoTo(animator, machine->States()[0]->first, false);
    if (!current)
        return;

    const unsigned before = changes;
    // A state without a clip counts as ended, so its "end" transitions can be taken at once. For a
    // clip that stopped in an earlier step, the `IsRunning` test keeps this true.
    bool atEnd = true;
    if (ClipPlayback* playback = PlaybackOf(current)) {
        const ClipPlayback::Progress progress = playback->Advance(seconds);
        atEnd = progress.reachedEnd || !playback->IsRunning();
        playback->Send(progress);
    }
    if (changes == before)
        Notify(*current, [&](StateBehaviour& behaviour, const State&) { behaviour.OnStateUpdate(animator, Info()); });
    if (changes == before)
        TakeTransition(animator, atEnd);
}

void StateMachineRun::Reset()
{
    // Counts as a change too, so that a step or notification in progress stops when a behaviour
    // resets the run.
    ++changes;
    started = false;
    parameters = machine->Parameters();
    if (ClipPlayback* playback = PlaybackOf(std::exchange(current, nullptr)))
        playback->Settle();
}

ClipPlayback* StateMachineRun::PlaybackOf(const State* state)
{
    return state && playbacks[state->index] ? &*playbacks[state->index] : nullptr;
}

void StateMachineRun::TakeTransition(Animator& animator, bool atEnd)
{
    // The transitions of outer machines come first and so win over those of the state itself.
    for (const State* holder : current->lineage) {
        for (const StateMachine::Transition& transition : holder->transitions) {
            // A machine's lasting condition would otherwise restart its target every frame.
            const bool alreadyThere =
                holder != current && !transition.usesTrigger && transition.target->Contains(current);
            if (alreadyThere || (transition.needsEnd && !atEnd) ||
                !std::ranges::all_of(transition.terms, [&](const auto& term) { return Holds(term); }))
                continue;
            // Triggers are used up only by a transition that is taken. They are cleared before
            // `GoTo`, so that one set by a behaviour during the change lasts for a later step.
            for (const StateMachine::Term& term : transition.terms)
                if (parameters[term.parameter].kind == StateMachine::Parameter::Kind::Trigger)
                    parameters[term.parameter].value = 0;
            return GoTo(animator, transition.target, true);
        }
    }
}

bool StateMachineRun::Holds(const StateMachine::Term& term) const
{
    const float value = parameters[term.parameter].value;
    switch (term.test) {
    case StateMachine::Term::Test::Equal: return value == term.number;
    case StateMachine::Term::Test::NotEqual: return value != term.number;
    case StateMachine::Term::Test::Less: return value < term.number;
    case StateMachine::Term::Test::Greater: return value > term.number;
    }
    return false;
}

} // namespace engine
