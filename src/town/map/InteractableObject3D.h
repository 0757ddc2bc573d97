#pragma once

#include "town/map/BaseInteractableGameobject.h"

namespace engine {
class BoxCollider;
}

/// A tappable town object whose box collider catches the pointer: switching the box off stops its taps and holds.
class InteractableObject3D : public BaseInteractableGameobject {
public:
    static void Describe(TypeBuilder<InteractableObject3D>& type);

    void EnableInteract() override;
    void DisableInteract() override;

    void OnAttached() override;
    void OnCreate() override;

protected:
    /// The object's own box when none is set.
    Ref<engine::BoxCollider> _cachedCollider;
};
