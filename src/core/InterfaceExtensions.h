/*
 * Finds components by an interface they implement. The holder is reduced to its scene object, the
 * engine lists that object's components of the wanted `Kind`, and `Implementing` keeps those that
 * convert to `T`, in the order listed. The lookups differ in which engine list they start from and
 * in whether they return the first match or all of them.
 */
#pragma once

#include "engine/scene/Component.h"

/// Finds the components that implement an interface `T`, optionally only among those of a `Kind`.
/// `holder` is a reference to a scene object or to one of its components.
class InterfaceExtensions {
public:
    template <class T, class Kind = engine::Component>
    static engine::Ref<T> GetInterface(auto holder)
    {
        const auto all = GetInterfaces<T, Kind>(holder);
        return all.empty() ? engine::Ref<T>() : all.front();
    }

    template <class T, class Kind = engine::Component>
    static std::vector<engine::Ref<T>> GetInterfaces(auto holder)
    {
        return Implementing<T>(ObjectOf(*holder).template GetComponents<Kind>());
    }

    template <class T, class Kind = engine::Component>
    static std::vector<engine::Ref<T>> GetInterfacesInChildren(auto holder)
    {
        return Implementing<T>(ObjectOf(*holder).template GetComponentsInChildren<Kind>());
    }

private:
    static const engine::SceneObject& ObjectOf(const engine::SceneObject& object) { return object; }
    // A component stands for the object that owns it, so it must already have an owner when it is
    // used as a holder.
    static const engine::SceneObject& ObjectOf(const engine::Component& component) { return *component.Owner(); }

    template <class T, class Kind>
    static std::vector<engine::Ref<T>> Implementing(const std::vector<engine::Ref<Kind>>& components)
    {
        // An engine class passed as `T` by mistake stops the build here.
        static_assert(std::is_abstract_v<T> && !std::is_base_of_v<engine::Object, T>, "T is not an interface");
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<Kind>& component : components) {
            if (const auto typed = component.template As<T>())
                found.push_back(typed);
        }
        return found;
    }
};
