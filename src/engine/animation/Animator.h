#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateMachine.h"

namespace engine {

class StateMachineRun;

/// Runs a state machine whose states play clips on its object. See docs/formats/clips.md.
///
/// Switching the component off freezes it; deactivating its object resets it to the first state and the default
/// parameters. Unknown parameters read as zero and ignore writes.
class Animator : public AnimationDriver {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// Enters a state or sub-machine at once, shows its first pose and returns its length. A state that is still
    /// playing goes on. An unknown name changes nothing and returns 0.
    float Play(std::string_view state);
    /// Leaves the current state; nothing plays until the next `Play` or activation.
    void Stop();
    void Advance(float seconds) override;

    StateInfo CurrentState() const;
    /// The length of one of the machine's clips; 0 for an unknown name.
    float ClipLength(std::string_view clip) const;

    const ClipSet& Clips() const override { return machine ? machine->Clips() : clips; }
    const Asset<StateMachine>& Machine() const { return machine; }
    /// Starts afresh with another machine.
    void SetMachine(Asset<StateMachine> newMachine);
    /// Whether it has a machine and its object is active.
    bool IsReady() const;

    /// With their present values.
    const std::vector<StateMachine::Parameter>& Parameters() const;
    /// Null for an unknown name.
    const StateMachine::Parameter* FindParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Moves the parameter towards `value`, closing most of the gap within `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsBusy() const override { return true; }
    /// A copy, so that the run outlasts a behaviour that replaces the machine.
    std::shared_ptr<StateMachineRun> Run() const;

    Asset<StateMachine> machine;
    /// Short for a machine that has nothing but these clips.
    ClipSet clips;
    mutable std::shared_ptr<StateMachineRun> run;
};

} // namespace engine
