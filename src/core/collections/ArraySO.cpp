/*
 * Registers the list of scene object references under the name "TemplateArray".
 */
#include "core/collections/ArraySO.h"

#include "engine/scene/SceneObject.h"

ENGINE_TYPE_NAMED(ArraySO<engine::Ref<engine::SceneObject>>, engine::Resource, "TemplateArray");
