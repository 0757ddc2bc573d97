/*
 * Finds the object's box collider when the object is attached or created, makes it a trigger on
 * creation, and switches interaction on and off through that box. A collider that is already set
 * is kept. Without a box, enabling and disabling do nothing.
 */
#include "town/map/InteractableObject3D.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/reflect/Describe.h"

using namespace engine;

ENGINE_TYPE(InteractableObject3D, BaseInteractableGameobject);

void InteractableObject3D::Describe(TypeBuilder<InteractableObject3D>& type)
{
    ENGINE_FIELDS(type, _cachedCollider);
}

void InteractableObject3D::OnAttached()
{
    if (!_cachedCollider)
        _cachedCollider = GetComponent<BoxCollider>();
}

void InteractableObject3D::OnCreate()
{
    if (!_cachedCollider)
        _cachedCollider = GetComponent<BoxCollider>();
    // A trigger catches pointers but sets off no trigger volume as it passes others.
    if (_cachedCollider)
        _cachedCollider->isTrigger = true;
}

void InteractableObject3D::EnableInteract()
{
    if (_cachedCollider)
        _cachedCollider->SetEnabled(true);
}

void InteractableObject3D::DisableInteract()
{
    if (_cachedCollider)
        _cachedCollider->SetEnabled(false);
}
