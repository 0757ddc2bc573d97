/*
 * Passes a component's requests on to Lifecycle, which knows whether it is active, and to
 * Scheduler, which holds its routines and calls. It also carries out instantiation: clone, link,
 * finish the fields, place, and only then activate.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/Describe.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

ENGINE_TYPE(Component, void);

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled)
{
    // Before creation only the flag is stored; the Refresh that creates the component reads it
    // afterwards.
    if (std::exchange(hookState.enabled, enabled) != enabled && hookState.created)
        Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name)
{
    return Lifecycle::StartRoutine(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name)
{
    // Scheduler::Stop takes an empty name for all routines, so it is filtered out here.
    if (!name.empty())
        Scheduler::Stop(*this, name);
}

void Component::StopAllRoutines()
{
    Scheduler::Stop(*this, {});
}
void Component::CallLater(float seconds, std::function<void()> action, std::string_view name)
{
    Scheduler::AddCall(*this, seconds, 0, std::move(action), name);
}
void Component::CallRepeating(float firstDelay, float interval, std::function<void()> action, std::string_view name)
{
    Scheduler::AddCall(*this, firstDelay, interval, std::move(action), name);
}
void Component::CancelCalls(std::string_view name)
{
    Scheduler::CancelCalls(*this, name);
}
bool Component::HasPendingCall(std::string_view name) const
{
    return Scheduler::HasCall(*this, name);
}

void describing::StartOn(Object& host, Routine routine)
{
    // Throws `std::bad_cast` if the host is not a component.
    dynamic_cast<Component&>(host).StartRoutine(std::move(routine));
}

ObjectRef InstantiateObject(ObjectRef source, const Spawn& spawn)
{
    if (!source)
        throw Error("there is nothing to instantiate");
    const auto* component = dynamic_cast<Component*>(source.Live());
    RefMap map;
    // A component is cloned by way of its whole object; `map` finds its counterpart at the end.
    SceneObject& clone =
        Lifecycle::Clone(component ? *component->Owner() : static_cast<SceneObject&>(*source.Live()), map);
    // Linked before the world placement is set, because that depends on the parent.
    Lifecycle::Link(clone, spawn.parent.Get(), Lifecycle::activeScene);
    Lifecycle::FinishFields(clone);
    if (spawn.worldPosition)
        clone.SetWorldPosition(*spawn.worldPosition);
    if (spawn.worldRotation)
        clone.SetWorldRotation(*spawn.worldRotation);
    // Comes last, so OnCreate and OnEnable see the final parent, fields and placement.
    Lifecycle::Refresh(clone);
    return map(source);
}

} // namespace engine
