/*
 * Registers the quick test's level list with reflection through its one field.
 */
#include "devtools/bot/QuickBotLevelsSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(QuickBotLevelsSettings, engine::Resource);

void QuickBotLevelsSettings::Describe(TypeBuilder<QuickBotLevelsSettings>& type)
{
    ENGINE_FIELDS(type, NewItemLevels);
}
