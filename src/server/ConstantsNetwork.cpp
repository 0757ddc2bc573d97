#include "server/ConstantsNetwork.h"

#include "content/ResourceManager.h"
#include "game/settings/GeneralSettings.h"

std::string ConstantsNetwork::GetBaseURL()
{
    return ResourceManager::GetGeneralSettings()->GetBaseURL();
}
