#include "core/spawning/InstantiateComponent.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(InstantiateComponent, engine::Component);

void InstantiateComponent::Describe(engine::TypeBuilder<InstantiateComponent>& type)
{
    ENGINE_FIELDS(type, m_position, m_rotation, triggered);
    ENGINE_REQUIRED(type, m_gameObject);
    ENGINE_METHODS(type, InstantiateTrigger, InstantiateAsChildTrigger, ResetTrigger);
}

void InstantiateComponent::InstantiateAsChildTrigger()
{
    // Adopted afterwards, so that the clone also keeps its size in the world.
    if (const auto clone = Trigger())
        clone->SetParent(Owner(), engine::Keep::World);
}
