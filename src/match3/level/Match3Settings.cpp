/*
 * Registers the `Match3Settings` resource and its `match3List` field with the engine's reflection.
 */
#include "match3/level/Match3Settings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(Match3Settings, engine::Resource);

void Match3Settings::Describe(engine::TypeBuilder<Match3Settings>& type)
{
    ENGINE_FIELDS(type, match3List);
}
