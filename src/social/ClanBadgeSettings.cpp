/*
 * Registers the badge resource type and describes its three sprite lists to the engine's
 * reflection.
 */
#include "social/ClanBadgeSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(ClanBadgeSettings, engine::Resource);

void ClanBadgeSettings::Describe(TypeBuilder<ClanBadgeSettings>& type)
{
    ENGINE_FIELDS(type, campSprites, backgroundSprites, iconSprites);
}
