/*
 * Registers the debug identity as an engine resource and lists its fields for the engine's
 * reflection by member name.
 */
#include "server/facebook/FacebookDebugSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(FacebookDebugSettings, engine::Resource);

void FacebookDebugSettings::Describe(engine::TypeBuilder<FacebookDebugSettings>& type)
{
    ENGINE_FIELDS(type, DebugActoken, DebugPicUrl, id, firstName, lastName, email, friendNames, friendIds,
                  friendPictures);
}
