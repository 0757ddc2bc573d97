#pragma once

#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace engine {

class Animator;

/// What an animator is doing. The texts stay valid as long as its machine.
struct StateInfo {
    std::string_view name;
    std::string_view tag;
    /// The seconds that the state's clip takes at the state's speed; 0 without a clip.
    float length = 0;
    /// How many times the clip has played: 0.5 is half way, 2 is the end of the second loop.
    float normalizedTime = 0;
};

/// Code attached to a state or a sub-machine. Every animator has its own copy, made from the machine's description;
/// register a kind with `ENGINE_TYPE(Kind, engine::StateBehaviour)`.
class StateBehaviour {
public:
    static void Describe(TypeBuilder<StateBehaviour>&) {}
    virtual ~StateBehaviour() = default;

    /// These three are called for the behaviour's state or, on a sub-machine, for every state inside it.
    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    virtual void OnStateExit(Animator&, const StateInfo&) {}

    /// Called when the behaviour's sub-machine is entered from outside, and when it is left.
    virtual void OnMachineEnter(Animator&) {}
    virtual void OnMachineExit(Animator&) {}
};

} // namespace engine
