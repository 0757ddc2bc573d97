#pragma once

#include "engine/assets/Assets.h"

/// The addresses, ids and pass phrases that belong to whoever publishes the game. See `KelpConstants::Deployment`.
class DeploymentSettings : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<DeploymentSettings>& type);

    /// The pass phrase of the save and the other enciphered files. Changing it makes existing files unreadable.
    std::string PPCake;
    std::string PPStar;
    /// The cipher's initialisation vector, 16 characters. Changing it also makes existing files unreadable.
    std::string initVector;

    std::string LINK_TO_SERVER;
    std::string LINK_TO_TEST_SERVER;
    /// Where "link.login.new" is posted, whatever the environment.
    std::string fixedLoginUrl;
    /// Fetched to learn whether Facebook can be reached.
    std::string probeUrl;
    std::string LINK_RATE_US_GOOGLE_PLAY;
    std::string LINK_RATE_US_APP_STORE;
    std::string LINK_RATE_US_FACEBOOK;
    std::string LINK_FACEBOOK;
    std::string LINK_YOUTUBE;
    std::string LINK_INSTAGRAM;
    std::string LINK_TWITTER;
    std::string MAIL_ISSUE_REPORT;

    std::string FACEBOOK_PAGE_ID;
    std::string FACEBOOK_GROUP_ID;
    std::string FACEBOOK_APP_LINKS_URL;
    /// The address of the feed dialog.
    std::string FACEBOOK_URL;
    std::string FACEBOOK_APP_ID;
    std::string FACEBOOK_TEST_APP_ID;
    std::string sendGiftObjID;
    std::string requestGiftObjID;

    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;
    /// Both take the query of `AppUtils::LinkFor`.
    std::string downloadPageUrl;
    std::string redirectUrl;
    /// The game's own name at those two.
    std::string appWord;

    /// Ends in a slash.
    std::string pushServiceUrl;
    std::string pushAppId;
    std::string androidLevelsLeaderboardId;
    /// Nine capital letters and digits: the clan whose information shows for a clan without a tag.
    std::string fallbackClanTag;
};

namespace KelpConstants {

/// The addresses, ids and pass phrases, which are settings: `Deployment().LINK_FACEBOOK`, `Deployment().PPCake`.
const DeploymentSettings& Deployment();

} // namespace KelpConstants
