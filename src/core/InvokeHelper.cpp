/*
 * Runs delayed actions as routines on the one shared host. The `Invoke` overloads with an action
 * build a `CallAfter` routine and pass it to the last overload, which starts it.
 */
#include "core/InvokeHelper.h"

#include "core/EventHelper.h"
#include "engine/reflect/Describe.h"

using engine::Routine;
using engine::Wait;

ENGINE_TYPE(InvokeHelper, engine::Component);

void InvokeHelper::Invoke(Action action, Wait wait)
{
    Invoke(Instance()->CallAfter(std::move(action), std::move(wait)));
}

void InvokeHelper::Invoke(Action action, Routine routine)
{
    Invoke(Instance()->CallAfter(std::move(action), std::move(routine)));
}

void InvokeHelper::Invoke(Routine routine)
{
    Instance()->StartRoutine(std::move(routine));
}

Routine InvokeHelper::CallAfter(Action action, Wait wait)
{
    // A condition that already holds would not wait at all.
    if (wait.kind == Wait::Kind::Condition)
        co_await engine::NextFrame();
    co_await wait;
    EventHelper::SafeCall(action);
}

Routine InvokeHelper::CallAfter(Action action, Routine routine)
{
    const engine::RoutineHandle running = StartRoutine(std::move(routine));
    // The routine may already have ended while it was being started; the extra frame then keeps
    // the action from running inside `Invoke`.
    if (running.IsDone())
        co_await engine::NextFrame();
    co_await running;
    EventHelper::SafeCall(action);
}
