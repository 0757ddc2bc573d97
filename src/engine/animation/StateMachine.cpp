/*
 * Turns the description of a state machine into linked states that can be run. Parameters are read
 * first, then the tree of states is put into one flat list, and only then are the transition texts
 * parsed, because these refer to both by name. States refer to each other by plain pointers, which
 * stay good because the machine owns the states through shared pointers and its own `root`.
 */
#include "engine/animation/StateMachine.h"

#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

using Kind = StateMachine::Parameter::Kind;
using Test = StateMachine::Term::Test;

constexpr std::pair<std::string_view, Test> Comparisons[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

Asset<Resource> LoadMachine(const AssetFile& file)
{
    const auto machine = std::make_shared<StateMachine>();
    AssetReadContext context(file.fileName);
    Codec<StateMachine>::Read(*machine, Json::Parse(file.bytes, file.fileName), context);
    return machine;
}

const AssetLoader loader(AssetKind::Of<StateMachine>(), {".states"}, LoadMachine);

} // namespace

ENGINE_TYPE(StateMachine, Resource);
ENGINE_TYPE(StateBehaviour, void);

void StateMachine::State::Describe(TypeBuilder<State>& type)
{
    ENGINE_FIELDS(type, clip, tag, speed, fade, to, states, behaviours);
}

bool StateMachine::State::Contains(const State* other) const
{
    // A lineage ends with the state itself, so `depth` is this state's own level. Another state
    // lies inside when its lineage has this state at that level: for root, A, B, state A has depth
    // 1 and finds itself in B's lineage.
    const size_t depth = lineage.size() - 1;
    return other && depth < other->lineage.size() && other->lineage[depth] == this;
}

void StateMachine::Describe(TypeBuilder<StateMachine>& type)
{
    ENGINE_FIELDS(type, clips, to, states, behaviours);
    type.Field("parameters", &StateMachine::parameterDefaults);
}

Asset<StateMachine> StateMachine::OfClips(ClipSet clips)
{
    const auto machine = std::make_shared<StateMachine>();
    machine->clips = std::move(clips);
    // The clips must be in place first, since this call is what makes a state for each of them.
    machine->OnAfterRead();
    return machine;
}

void StateMachine::OnAfterRead()
{
    ReadParameters();
    root = {.to = to, .states = states, .behaviours = behaviours};
    all.clear();
    Enlist(root, "", nullptr);
    // A clip that no state is named after gets a plain state directly under the root. Its `clip`
    // stays empty, as a run then looks the clip up by the state's name.
    for (const std::string& name : clips.Names())
        if (!FindState(name))
            Enlist(*(root.states[name] = std::make_shared<State>()), name, &root);

    for (State* state : all) {
        state->transitions.clear();
        // Each alternative becomes a transition of its own, so "end | speed > 3" gives two to the
        // same target. Their order matters, because a run takes the first that holds.
        for (const auto& [target, condition] : state->to)
            for (const std::string& alternative : Split(condition, '|'))
                state->transitions.push_back(ReadTransition(target, alternative));
    }
}

const StateMachine::State* StateMachine::FindState(std::string_view name) const
{
    // The root is listed under the empty name, which is never found here, so no transition can
    // lead to it by name.
    const auto found = std::ranges::find(all, name, &State::name);
    return found == all.end() || name.empty() ? nullptr : *found;
}

void StateMachine::ReadParameters()
{
    parameters.clear();
    // The kind follows from the default value: true gives a Bool holding 1, a whole number an Int,
    // and the text "trigger" a Trigger that starts at 0.
    for (const auto& [name, value] : parameterDefaults.Members()) {
        if (value.IsBool())
            parameters.push_back({name, Kind::Bool, value.AsBool() ? 1.f : 0.f});
        else if (value.IsNumber())
            parameters.push_back({name, value.IsInteger() ? Kind::Int : Kind::Float, value.AsFloat()});
        else if (value.AsString() == "trigger")
            parameters.push_back({name, Kind::Trigger});
        else
            throw Error("parameter \"{}\" must be a boolean, a number or \"trigger\"", name);
    }
}

void StateMachine::Enlist(State& state, const std::string& name, State* parent)
{
    // Names must be unique in the whole machine, not just among siblings, because transitions name
    // their target without its path. The check has to come before the state is listed, or it would
    // find itself.
    if (FindState(name))
        throw Error("there are two states named \"{}\"", name);
    if (!state.clip.empty() && !clips.Find(state.clip))
        throw Error("state \"{}\" names the unknown clip \"{}\"", name, state.clip);
    state.name = name;
    state.index = all.size();
    all.push_back(&state);
    if (parent) {
        state.lineage = parent->lineage;
        // Only the first inner state sets this. It may be a machine itself, so whoever enters has
        // to follow `first` further down.
        if (!parent->first)
            parent->first = &state;
    }
    state.lineage.push_back(&state);
    for (const auto& [innerName, inner] : state.states) {
        if (!inner)
            throw Error("state \"{}\" must be a record", innerName);
        Enlist(*inner, innerName, &state);
    }
}

StateMachine::Transition StateMachine::ReadTransition(const std::string& target, std::string_view condition) const
{
    Transition transition{FindState(target)};
    if (!transition.target)
        throw Error("a transition leads to the unknown state \"{}\"", target);
    // All parts joined by '&' must hold together. "end" is no parameter but a demand on the clip,
    // so it becomes a flag instead of a term.
    for (const std::string& part : Split(condition, '&')) {
        const std::string text(Trim(part));
        if (text == "end") {
            transition.needsEnd = true;
        } else if (!text.empty()) {
            const Term& term = transition.terms.emplace_back(ReadTerm(text));
            transition.usesTrigger |= parameters[term.parameter].kind == Kind::Trigger;
        }
    }
    return transition;
}

StateMachine::Term StateMachine::ReadTerm(std::string_view text) const
{
    // A bare name keeps the default test, not equal to 0, so "grounded" holds when the value is
    // set; "!grounded" turns this into equal to 0.
    Term term;
    std::string_view name = text;
    if (name.starts_with('!')) {
        name.remove_prefix(1);
        term.test = Test::Equal;
    }
    for (const auto& [sign, test] : Comparisons) {
        if (const size_t at = text.find(sign); at != std::string_view::npos) {
            const auto number = Json::TryParse(text.substr(at + sign.size()));
            if (!number || !number->IsNumber())
                throw Error("the condition \"{}\" must end in a number", text);
            name = text.substr(0, at);
            // For "speed > 2.5" the name is "speed ", trimmed below, and the term is Greater with
            // 2.5. The parameter index 0 is a placeholder until the name has been looked up.
            term = {0, test, number->AsFloat()};
        }
    }
    const auto found = std::ranges::find(parameters, std::string(Trim(name)), &Parameter::name);
    if (found == parameters.end())
        throw Error("the condition \"{}\" names no parameter", text);
    term.parameter = found - parameters.begin();
    return term;
}

} // namespace engine
