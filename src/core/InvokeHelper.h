#pragma once

#include "core/MonoSingleton.h"

/// The shared host of routines and delayed calls. It outlives scenes and nothing cancels what it runs, so a callback
/// must check that what it touches still exists. No callback runs inside `Invoke`, and an unset one is skipped.
class InvokeHelper : public MonoSingleton<InvokeHelper> {
public:
    using Action = std::function<void()>;

    /// The host, made on first use.
    static engine::Ref<InvokeHelper> Instance() { return CreateInstance(true); }

    /// After that many game seconds.
    static void Invoke(Action action, float seconds) { Invoke(std::move(action), engine::Seconds(seconds)); }
    /// After a wait such as `engine::EndOfFrame()` or `engine::Until(...)`.
    static void Invoke(Action action, engine::Wait wait);
    /// Starts the routine, and calls the action when it has ended.
    static void Invoke(Action action, engine::Routine routine);
    static void Invoke(engine::Routine routine);

    /// Any of the delays above, for an action with an argument.
    template <class Arg, class Delay>
    static void Invoke(std::type_identity_t<std::function<void(Arg)>> action, Arg arg, Delay delay)
    {
        Invoke(action ? Action(std::bind_front(std::move(action), std::move(arg))) : Action(), std::move(delay));
    }

private:
    engine::Routine CallAfter(Action action, engine::Wait wait);
    engine::Routine CallAfter(Action action, engine::Routine routine);
};
