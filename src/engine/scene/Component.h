#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

/// A piece of behaviour on a scene object. A component that overrides no per-frame hook costs nothing per frame.
/// An exception ends only the hook it came from.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// The scene object that carries it.
    Ref<SceneObject> Owner() const { return ownerObject; }
    const std::string& Name() const { return ownerObject->Name(); }
    Vec3 WorldPosition() const { return ownerObject->WorldPosition(); }
    void SetWorldPosition(Vec3 position) { ownerObject->SetWorldPosition(position); }

    /// A disabled component takes calls and runs routines, but gets no updates.
    bool IsEnabled() const { return hookState.enabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return hookState.live; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return ownerObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return ownerObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return ownerObject->GetComponentInParent<T>();
    }

    /// Runs the routine's first step at once. It ends when this component is destroyed or its object deactivated;
    /// on an inactive object it doesn't start.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Stops this component's routines that were started under that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls `action` after that many game seconds, in a later frame, even if the object is inactive by then;
    /// destruction drops it.
    void CallLater(float seconds, std::function<void()> action, std::string_view name = {});
    void CallRepeating(float firstDelay, float interval, std::function<void()> action, std::string_view name = {});
    /// Without a name, all of this component's.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCall(std::string_view name = {}) const;

    /// It has just been put on its object, possibly a template's, and its fields are not set yet.
    virtual void OnAttached() {}
    /// A template, a clone or an animation has written described fields directly. May come before `OnCreate`.
    virtual void OnFieldsChanged() {}
    /// Once, when its object is first active; fields and references are set. Comes even if it is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, later than `OnEnable` and before the first update.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References to it still test true.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class Lifecycle;

    struct HookState {
        bool enabled = true;
        bool created = false;
        bool live = false;
        bool started = false;
        bool hasRoutines = false;
        /// Whether it stands in the fixed-step, update and late-update lists.
        bool listed[3] = {};
    };

    Ref<SceneObject> ownerObject;
    HookState hookState;
};

/// Where `Instantiate` puts a clone. Without a position or a rotation it keeps the local ones of its source.
struct Spawn {
    Ref<SceneObject> parent;
    std::optional<Vec3> worldPosition;
    std::optional<Quat> worldRotation;
};

/// The untyped part of `Instantiate`.
ObjectRef InstantiateObject(ObjectRef source, const Spawn& spawn);

/// Clones a template or a live object with its subtree, its name and its described fields; references within the
/// subtree are remapped. Creation hooks run inside the call. For a component, the result is that component's clone.
template <class T>
Ref<T> Instantiate(Ref<T> source, Ref<SceneObject> parent = {})
{
    return Ref<T>::Unchecked(InstantiateObject(source, {parent}));
}

template <class T>
Ref<T> Instantiate(Ref<T> source, Vec3 worldPosition, std::optional<Quat> worldRotation = {},
                   Ref<SceneObject> parent = {})
{
    return Ref<T>::Unchecked(InstantiateObject(source, {parent, worldPosition, worldRotation}));
}

} // namespace engine
