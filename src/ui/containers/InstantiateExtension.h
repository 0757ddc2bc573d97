#pragma once

#include "core/Basics.h"
#include "ui/containers/Sibling.h"

/// Makes shown copies of a template element that keep its rotation and scale.
class InstantiateExtension {
public:
    /// Beside the item, where it stands.
    template <class T>
    static Ref<T> InstantiateClone(Ref<T> item, Sibling sibling = Sibling::SetAsFirstSibling)
    {
        const Ref<T> copy = engine::Instantiate(item, item->Owner()->Parent());
        Place(*copy->Owner(), *item->Owner(), item->WorldPosition(), sibling);
        return copy;
    }

    /// Under `parent`, where that stands.
    template <class T>
    static Ref<T> InstantiateClone(Ref<T> item, Ref<SceneObject> parent, Sibling sibling)
    {
        const Ref<T> copy = engine::Instantiate(item, parent);
        Place(*copy->Owner(), *item->Owner(), parent->WorldPosition(), sibling);
        return copy;
    }

private:
    static void Place(SceneObject& copy, const SceneObject& item, Vec3 position, Sibling sibling);
};
