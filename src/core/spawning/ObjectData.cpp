/*
 * Describes a one-shot clone order to the engine and carries it out.
 */
#include "core/spawning/ObjectData.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"

void ObjectData::Describe(engine::TypeBuilder<ObjectData>& type)
{
    ENGINE_FIELDS(type, m_position, m_rotation, triggered);
    ENGINE_REQUIRED(type, m_gameObject);
}

engine::Ref<engine::SceneObject> ObjectData::Trigger(engine::Ref<engine::SceneObject> parent)
{
    // Reads the old flag and sets it in one step: the first call clones, a second gives an empty
    // reference until `ResetTrigger`.
    if (std::exchange(triggered, true))
        return {};
    return engine::Instantiate(m_gameObject, m_position, engine::RotationFromEuler(m_rotation), parent);
}
