#include "player/save/sections/NPCData.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

void NPCData::NPCStats::Describe(engine::TypeBuilder<NPCStats>& type)
{
    ENGINE_FIELDS(type, ID, Collected, AvailableMatch3Level, Level, Unlocked);
}

void NPCData::Describe(engine::TypeBuilder<NPCData>& type)
{
    ENGINE_FIELDS(type, npcStatList);
}

void NPCData::Update()
{
    Pending();
}

void NPCData::Apply()
{
    Pending();
}
