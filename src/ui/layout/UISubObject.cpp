/*
 * Switches a list of objects on or off together, passing over entries that are not set.
 */
#include "ui/layout/UISubObject.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UISubObject, Component);

void UISubObject::Describe(TypeBuilder<UISubObject>& type)
{
    ENGINE_FIELDS(type, objects);
}

void UISubObject::Activate(bool value)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->SetActive(value);
}
