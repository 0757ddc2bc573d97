/*
 * Registers the cutscene step and describes its level as a stored field.
 */
#include "cutscenes/actions/StartMatch3Node.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(StartMatch3Node, ActionNode);

void StartMatch3Node::Describe(engine::TypeBuilder<StartMatch3Node>& type)
{
    ENGINE_FIELDS(type, Level);
}
