#pragma once

#include "core/Basics.h"
#include "core/Pending.h"
#include "server/facebook/FriendInfo.h"
#include "ui/UiFwd.h"

/// The player's Facebook login, profile and friends.
class FacebookActions {
public:
    static bool IsFacebookLoggedIn();
    static std::string AccessToken();
    static std::string UserId();
    static std::optional<std::string> GetFBInviterId();
    static void InputFacebookUserDataByID(const std::string& id, const std::string& usertag,
                                          const std::string& gameName);
    /// No profile has been received.
    static bool userProfileIsEmpty();
    static int FriendsCount()
    {
        Pending();
        return 0;
    }
    static FriendInfo ParseUserProfileToFriendInfo();

    /// Null for a friend whose picture is not in the cache.
    static Asset<engine::Sprite> LoadFriendIconFormCache(const std::string& facebookid);
    static void AddUserImageIntoCatche(const std::string& facebookid, Asset<engine::Sprite> image,
                                       bool updateMapFriednIcon);
};
