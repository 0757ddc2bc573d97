#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/data/OrderedMap.h"

namespace engine {

/// The states, transitions and parameters that an `Animator` runs; a `.states` file. See docs/formats/clips.md.
class StateMachine : public Resource {
public:
    struct Parameter {
        enum class Kind { Bool, Int, Float, Trigger };

        std::string name;
        Kind kind = Kind::Bool;
        float value = 0;
    };

    /// A comparison of a parameter with a number.
    struct Term {
        enum class Test { Equal, NotEqual, Less, Greater };

        size_t parameter = 0;
        Test test = Test::NotEqual;
        float number = 0;
    };

    struct State;

    struct Transition {
        const State* target = nullptr;
        std::vector<Term> terms;
        bool needsEnd = false;
        bool usesTrigger = false;
    };

    /// A state or, when it has states of its own, a machine.
    struct State {
        static void Describe(TypeBuilder<State>& type);

        /// True for the state itself too.
        bool Contains(const State* other) const;

        std::string clip;
        std::string tag;
        float speed = 1;
        float fade = 0;
        OrderedMap<std::string, std::string> to;
        OrderedMap<std::string, std::shared_ptr<State>> states;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;

        std::string name;
        size_t index = 0;
        /// From the outermost machine down to this state.
        std::vector<const State*> lineage;
        /// Where a machine starts; null for a plain state.
        const State* first = nullptr;
        std::vector<Transition> transitions;
    };

    static void Describe(TypeBuilder<StateMachine>& type);
    /// A machine whose states are just these clips.
    static Asset<StateMachine> OfClips(ClipSet clips);

    /// Links the states; throws an `Error` for an unknown clip, target or parameter.
    void OnAfterRead();

    const ClipSet& Clips() const { return clips; }
    /// With their default values.
    const std::vector<Parameter>& Parameters() const { return parameters; }
    /// Each at its `index`; the first is the outermost machine.
    const std::vector<State*>& States() const { return all; }
    /// Null for an unknown name.
    const State* FindState(std::string_view name) const;

private:
    void ReadParameters();
    void Enlist(State& state, const std::string& name, State* parent);
    Transition ReadTransition(const std::string& target, std::string_view condition) const;
    Term ReadTerm(std::string_view text) const;

    ClipSet clips;
    Json parameterDefaults;
    OrderedMap<std::string, std::string> to;
    OrderedMap<std::string, std::shared_ptr<State>> states;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    State root;
    std::vector<Parameter> parameters;
    std::vector<State*> all;
};

} // namespace engine
