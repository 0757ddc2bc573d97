/*
 * Registers the list of language emblems and describes its entries' fields, so that the engine can
 * fill them from data.
 */
#include "content/localization/menu/LanguageIconSettings.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(LanguageIconSettings, engine::Resource);

void LanguageIcon::Describe(TypeBuilder<LanguageIcon>& type)
{
    ENGINE_FIELDS(type, code, icon);
}

void LanguageIconSettings::Describe(TypeBuilder<LanguageIconSettings>& type)
{
    ENGINE_FIELDS(type, icons);
}
