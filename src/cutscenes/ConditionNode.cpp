/*
 * Registers the condition base with the type system as a kind of `Node`.
 */
#include "cutscenes/ConditionNode.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ConditionNode, Node);
