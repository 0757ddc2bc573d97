/*
 * Describes the publisher's settings as a resource and gives the rest of the game one shared,
 * read-only instance. It is loaded on the first call and kept for the whole run.
 */
#include "game/settings/DeploymentSettings.h"

#include "content/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(DeploymentSettings, engine::Resource);

void DeploymentSettings::Describe(engine::TypeBuilder<DeploymentSettings>& type)
{
    // Together the two lists name every field of the class, so a field added to the header belongs
    // here too.
    ENGINE_FIELDS(type, PPCake, PPStar, initVector, LINK_TO_SERVER, LINK_TO_TEST_SERVER, fixedLoginUrl, probeUrl,
                  LINK_RATE_US_GOOGLE_PLAY, LINK_RATE_US_APP_STORE, LINK_RATE_US_FACEBOOK, LINK_FACEBOOK, LINK_YOUTUBE,
                  LINK_INSTAGRAM, LINK_TWITTER, MAIL_ISSUE_REPORT, FACEBOOK_PAGE_ID, FACEBOOK_GROUP_ID,
                  FACEBOOK_APP_LINKS_URL, FACEBOOK_URL, FACEBOOK_APP_ID, FACEBOOK_TEST_APP_ID, sendGiftObjID,
                  requestGiftObjID);
    ENGINE_FIELDS(type, privacyPolicyUrl, termsOfUseUrl, downloadPageUrl, redirectUrl, appWord, pushServiceUrl,
                  pushAppId, androidLevelsLeaderboardId, fallbackClanTag);
}

const DeploymentSettings& KelpConstants::Deployment()
{
    // Held here, so that the reference outlives the resource cache.
    static const auto settings = ResourceManager::GetResource<DeploymentSettings>("DeploymentSettings");
    // The lookup runs only once: if it yields null, each later call throws as well.
    if (!settings)
        throw engine::Error("The built-in asset DeploymentSettings is missing");
    return *settings;
}
