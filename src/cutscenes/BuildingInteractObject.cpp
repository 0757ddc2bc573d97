/*
 * Registers the record with the type system as an engine resource and describes its two fields to
 * it.
 */
#include "cutscenes/BuildingInteractObject.h"

#include "cutscenes/IdleObject.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(BuildingInteractObject, engine::Resource);

void BuildingInteractObject::Describe(engine::TypeBuilder<BuildingInteractObject>& type)
{
    ENGINE_FIELDS(type, targets, actionStage);
}
