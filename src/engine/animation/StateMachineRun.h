#pragma once

#include "engine/animation/ClipPlayback.h"
#include "engine/animation/StateMachine.h"

namespace engine {

/// One animator's way through a state machine: its state, parameters, bound clips and behaviours.
class StateMachineRun {
public:
    using State = StateMachine::State;

    StateMachineRun(Asset<StateMachine> machine, Ref<SceneObject> root);

    const StateMachine& Machine() const { return *machine; }
    StateInfo Info() const;
    /// Whether it is in this state or machine, and the clip has not ended.
    bool IsPlaying(const State& state) const;

    /// Changes to a state, to the first state of a machine, or with null to none.
    void GoTo(Animator& animator, const State* target, bool blend);
    /// The first step enters the first state. At most one transition is taken per step.
    void Advance(Animator& animator, float seconds);
    /// Goes back to before the first step, without telling the behaviours.
    void Reset();

    std::vector<StateMachine::Parameter> parameters;

private:
    ClipPlayback* PlaybackOf(const State* state);
    void TakeTransition(Animator& animator, bool atEnd);
    bool Holds(const StateMachine::Term& term) const;
    /// Calls the behaviours of `state` and of the machines around it, until one of them changes the state.
    template <class Call>
    void Notify(const State& state, Call call);

    Asset<StateMachine> machine;
    /// Both by state index.
    std::vector<std::optional<ClipPlayback>> playbacks;
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;
    const State* current = nullptr;
    bool started = false;
    /// Counts changes of state, so that one notices when a behaviour or an event has made another.
    unsigned changes = 0;
};

} // namespace engine
