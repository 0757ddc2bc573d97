#pragma once

#include "core/Basics.h"
#include "server/facebook/FriendInfo.h"
#include "ui/UiFwd.h"

/// The player's Facebook login, profile and friends.
class FacebookActions {
public:
    static bool IsFacebookLoggedIn();
    /// No profile has been received.
    static bool userProfileIsEmpty();
    static FriendInfo ParseUserProfileToFriendInfo();

    /// Null for a friend whose picture is not in the cache.
    static Asset<engine::Sprite> LoadFriendIconFormCache(const std::string& facebookid);
    static void AddUserImageIntoCatche(const std::string& facebookid, Asset<engine::Sprite> image,
                                       bool updateMapFriednIcon);
};
