#include "server/ConstantsNetwork.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "game/settings/GeneralSettings.h"

std::string ConstantsNetwork::GetBaseURL()
{
    return ResourceManager::GetGeneralSettings()->GetBaseURL();
}
void ConstantsNetwork::UseServer(const std::string& url)
{
    // Request paths are joined to the base without a separator of their own.
    const std::string base = url.ends_with('/') ? url : url + "/";
    const auto settings = ResourceManager::GetGeneralSettings();
    std::ranges::fill(settings->serverBaseUrls, base);
    std::ranges::fill(settings->abBaseUrls, base + "ab/");
    // The local level-test address is the same server under a base of its own, which keeps its records apart.
    const auto localTest = static_cast<size_t>(Environment::LocalhostLevelTestServer);
    if (localTest < settings->serverBaseUrls.size())
        settings->serverBaseUrls[localTest] = base + "test/";
}

std::string ConstantsNetwork::GetBaseTestURL()
{
    return ResourceManager::GetGeneralSettings()->GetBaseTestServerURL();
}

const std::string& ConstantsNetwork::GetServerKeyBytes()
{
    static std::string key;
    if (key.empty())
        key = engine::Files::Read(engine::DataFolder() + "/" + KeyFileName).value_or("");
    return key;
}
