#pragma once

#include "engine/assets/Template.h"
#include "engine/base/Log.h"

/// How something of type `T` is loaded and held. A scene object or a component stands for the root of a template.
template <class T>
struct Loading {
    static constexpr bool FromTemplate = std::is_base_of_v<engine::Object, T>;
    using Result = std::conditional_t<FromTemplate, engine::Ref<T>, engine::Asset<T>>;

    static engine::AssetKind Kind()
    {
        if constexpr (FromTemplate)
            return engine::AssetKind::Of<engine::Template>();
        else if constexpr (std::is_base_of_v<engine::Resource, T>)
            return engine::AssetKind::Of<T>();
        else // An interface that some assets have.
            return engine::AssetKind::Of<engine::Resource>();
    }

    /// Empty for no resource, and for one of another type.
    static Result From(const engine::Asset<engine::Resource>& resource)
    {
        if constexpr (FromTemplate) {
            const auto source = std::dynamic_pointer_cast<engine::Template>(resource);
            const engine::Ref<engine::SceneObject> root = source ? source->Root() : nullptr;
            if constexpr (std::is_same_v<T, engine::SceneObject>)
                return root;
            else
                return root ? root->template GetComponent<T>() : nullptr;
        } else {
            return std::dynamic_pointer_cast<T>(resource);
        }
    }
};

template <class T>
using Loaded = typename Loading<T>::Result;
