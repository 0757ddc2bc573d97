#include "match3/tutorial/FueMatch3Storage.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"

using namespace engine;

ENGINE_TYPE(FueMatch3Storage, Resource);

void FUEMatch3Condition::Describe(TypeBuilder<FUEMatch3Condition>& type)
{
    ENGINE_FIELDS(type, match3Type, match3Key, level, stepFieldNames);
}

void FUEMatch3Data::Describe(TypeBuilder<FUEMatch3Data>& type)
{
    ENGINE_FIELDS(type, name, conditions);
}

void FueMatch3Storage::Describe(TypeBuilder<FueMatch3Storage>& type)
{
    ENGINE_FIELDS(type, disableFUE, fues);
}

const FUEMatch3Condition* FUEMatch3Data::GetMatch3FUE(int level, Match3Type match3Type,
                                                      const std::string& match3Key) const
{
    for (const FUEMatch3Condition& condition : conditions)
        if (condition.level == level && condition.match3Type == match3Type && condition.match3Key == match3Key)
            return &condition;
    return nullptr;
}

bool FueMatch3Storage::Disable() const
{
    return disableFUE && !ResourceManager::GetGeneralSettings()->IsProductionBuild();
}

const FUEMatch3Data* FueMatch3Storage::GetFUE(int level, Match3Type match3Type, const std::string& match3Key) const
{
    for (const FUEMatch3Data& fue : fues)
        if (fue.GetMatch3FUE(level, match3Type, match3Key))
            return &fue;
    return nullptr;
}
