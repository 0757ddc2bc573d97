/*
 * Registers the preset asset and describes its list, and the fields of each entry, to the
 * reflection system.
 */
#include "town/characters/NPCPresetSettings.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(NPCPresetSettings, engine::Resource);

void NPCPresetSettings::NPCConfigure::Describe(TypeBuilder<NPCConfigure>& type)
{
    ENGINE_FIELDS(type, id, prefab, availableMatch3Level);
}

void NPCPresetSettings::Describe(TypeBuilder<NPCPresetSettings>& type)
{
    ENGINE_FIELDS(type, npcConfigureList);
}
