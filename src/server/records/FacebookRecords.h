/*
 * Plain records for players and friends, most of them wrapped in GameServerResponse by the alias
 * that follows. FacebookUserInfo has no alias of its own, as it arrives as an element of
 * SocialFriendList.
 */
#pragma once

// The server's answers about players on Facebook.
#include "game/FBPlayerLevelScoreLocalData.h"
#include "server/transport/GameServerResponse.h"

struct FacebookUserInfo {
    static void Describe(engine::TypeBuilder<FacebookUserInfo>& type);

    std::string UserTag, FacebookID, FacebookEmail, FacebookFName, FacebookLName, FacebookAvatarURL;
    // Zeroed because a default-constructed integer member would otherwise be indeterminate; the
    // strings start empty by themselves.
    std::int64_t NumInGameFriends = 0;
    std::int64_t NumFriends = 0;
};

struct SocialFriendList {
    static void Describe(engine::TypeBuilder<SocialFriendList>& type);

    std::vector<FacebookUserInfo> listSocialFriendInfo;
};
using FacebookFriendListResponse = GameServerResponse<SocialFriendList>;

struct FacebookUserInfoData {
    static void Describe(engine::TypeBuilder<FacebookUserInfoData>& type);

    std::string facebookId, userTag, gameName;
};
using FacebookUserInfoResponse = GameServerResponse<FacebookUserInfoData>;

struct FacebookPlayerAry {
    static void Describe(engine::TypeBuilder<FacebookPlayerAry>& type);

    // The element type comes from the game's local score data, hence that include.
    std::vector<FacebookPlayerSimpleData> fbPlayerList;
};
using FacebookPlayerListResponse = GameServerResponse<FacebookPlayerAry>;
