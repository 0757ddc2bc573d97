#include "match3/tutorial/FUESettings.h"

#include "content/AssetBundlesLoader.h"
#include "engine/reflect/Describe.h"
#include "match3/tutorial/actions/FUEAction.h"

using namespace engine;

ENGINE_TYPE(FUESettings, Resource);

void FUESettings::Describe(TypeBuilder<FUESettings>& type)
{
    ENGINE_FIELDS(type, disableFUE, settings);
}

Asset<FUESettings> FUESettings::Load()
{
    return AssetBundlesLoader::GetFUESettings();
}

const Match3Engine::FUEItem* FUESettings::GetFUE(int level, Match3Type type, const std::string& key) const
{
    for (const auto& item : settings)
        // A lesson whose file could not be read has been reported, and teaches nothing.
        for (const Match3Engine::FUELevel& step : item ? item->steps : std::vector<Match3Engine::FUELevel>())
            if (step.condition.IsEqual(type, key, level))
                return item.get();
    return nullptr;
}

namespace Match3Engine {

ENGINE_TYPE(FUEMechanic, Resource);
ENGINE_TYPE(FUEItem, Node);
ENGINE_TYPE(FUESettingsItem, FUEItem);

void FUEMechanic::Describe(TypeBuilder<FUEMechanic>& type)
{
    ENGINE_FIELDS(type, actions);
}

void FUELevel::Describe(TypeBuilder<FUELevel>& type)
{
    ENGINE_FIELDS(type, mechanic, condition);
}

void FUEItem::Describe(TypeBuilder<FUEItem>& type)
{
    ENGINE_FIELDS(type, key, shouldRepeat, steps);
}

Asset<FUEMechanic> FUEItem::GetMechanic(Match3Type type, const std::string& levelKey) const
{
    for (const FUELevel& step : steps)
        if (step.condition.match3Type == type && step.condition.match3TypeKey == levelKey)
            return step.mechanic;
    return nullptr;
}

} // namespace Match3Engine
