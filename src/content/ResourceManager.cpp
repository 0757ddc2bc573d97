#include "content/ResourceManager.h"

#include "core/Pending.h"
#include "engine/base/Log.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GeneralSettings.h"

using engine::Asset;

Asset<engine::Resource> ResourceManager::GetResource(const engine::AssetKind& kind, const std::string& path)
{
    Asset<engine::Resource> resource = engine::Assets::BuiltIn().Load(kind, path);
    if (!resource)
        engine::Log("The built-in resource {} failed to load: it is missing, or its type is not set", path);
    return resource;
}

Asset<GeneralSettings> ResourceManager::GetGeneralSettings()
{
    return GetResource<GeneralSettings>("GeneralSettings");
}

Asset<GameSettings> ResourceManager::GetGameSettings()
{
    Pending(); // The bundle "settings" comes first once bundles load.
    return GetResource<GameSettings>("SettingsBundles/GameSettings");
}
