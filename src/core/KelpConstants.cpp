/*
 * Answers for the constants that depend on settings: the deployment asset, which is fetched once
 * and kept, and two storage keys, which are picked by the environment in the general settings.
 */
#include "core/KelpConstants.h"

#include "content/ResourceManager.h"
#include "engine/base/Log.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"

namespace KelpConstants {
namespace {

std::string KeyByEnvironment(const char* production, const char* office, const char* other)
{
    // Read at each call, so a key follows the current settings. An environment that is neither of
    // the two named takes `other`, such as "game_token".
    const Environment environment = ResourceManager::GetGeneralSettings()->environment;
    return environment == Environment::Production ? production : environment == Environment::OfficeLan ? office : other;
}

} // namespace

const DeploymentSettings& Deployment()
{
    // Held here, so that the reference outlives the resource cache.
    static const auto settings = ResourceManager::GetResource<DeploymentSettings>("DeploymentSettings");
    if (!settings)
        throw engine::Error("The built-in asset DeploymentSettings is missing");
    return *settings;
}

std::string GetKeyUserTag()
{
    return KeyByEnvironment("p_usertag", "office_usertag", "game_usertag");
}

std::string GetKeyGameToken()
{
    return KeyByEnvironment("p_game_token", "office_game_token", "game_token");
}

} // namespace KelpConstants
