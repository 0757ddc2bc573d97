#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Calls `visit` with each enabled component of an object that is a `T`. The visitor may change the object.
template <class T, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor visit)
{
    const TypeFilter& filter = TypeFilter::Of<T>();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        const Ref<Component> reference = object.Components()[i];
        if (Component* component = reference.Get();
            component && component->IsActiveAndEnabled() && filter.Accepts(*component))
            visit(*Ref<T>::Unchecked(reference));
    }
}

/// Whether an enabled component of the object is a `T` and passes the test.
template <class T, class Test>
bool AnyEnabled(const SceneObject& object, Test test)
{
    bool found = false;
    ForEachEnabled<T>(object, [&](T& component) { found = found || test(component); });
    return found;
}

template <class T>
bool HasEnabled(const SceneObject& object)
{
    return AnyEnabled<T>(object, [](T&) { return true; });
}

} // namespace engine
