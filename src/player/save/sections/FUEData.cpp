/*
 * Stores the completed tutorials as a list of names and answers by a plain search in it.
 */
#include "player/save/sections/FUEData.h"

#include "engine/reflect/Describe.h"

void FUEData::Describe(engine::TypeBuilder<FUEData>& type)
{
    ENGINE_FIELDS(type, match3FUEs, First);
}

void FUEData::SaveFue(const std::string& name)
{
    // Keeps each name in the list once, however often its tutorial is completed.
    if (!IsFueCompleted(name))
        match3FUEs.push_back(name);
}

bool FUEData::IsFueCompleted(const std::string& name) const
{
    return std::ranges::find(match3FUEs, name) != match3FUEs.end();
}
