/*
 * Exchanges the helpers' records with their manager by copying the whole list, in Update to the
 * save and in Apply from it.
 */
#include "player/save/sections/NPCData.h"

#include "engine/reflect/Describe.h"
#include "town/characters/NPCController.h"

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
    // The instance itself is tested here: when it is null, the list keeps what was read.
    if (const auto helpers = NPCController::Instance())
        npcStatList = helpers->npcStatList;
}

void NPCData::Apply()
{
    // Replaces the manager's list entirely, so a helper without a stored record is not in it
    // afterwards.
    if (const auto helpers = NPCController::Instance())
        helpers->npcStatList = npcStatList;
}

void NPCData::UpdateSaveCharacterByGameCharacter(const NPCStats& /*record*/, Ref<Character> /*character*/) {}

void NPCData::LoadAllCharacters() {}
