/*
 * Fetches the player's own Facebook profile and picture, and passes the profile on to analytics
 * and the game server. An arriving profile is kept in `_userProfile`, sent on, and followed by a
 * fresh friends query whose list is uploaded too. Pictures are held in memory in
 * `listCacheUserImage`, keyed by Facebook id.
 */
#include "server/facebook/FacebookActions.h"

#include "analytics/AppBackofficeAnalyticsController.h"
#include "core/KelpConstants.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"

using namespace engine;
using platform::Facebook;

namespace {

constexpr int FacebookSocialType = 1;

// Empty when the profile has no picture address or it is not a string.
std::string PictureUrlOf(const Json& profile)
{
    const Json& url = profile["picture"]["data"]["url"];
    return url.IsString() ? url.AsString() : "";
}

/// False while the player's profile has not come from the server: the nick might be a chosen one.
bool HasPlaceholderNick()
{
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    if (!social || !social->MyProfileInfo)
        return false;
    const std::string& nick = social->MyProfileInfo->nick;
    // A nick such as "Guest#12" counts as a placeholder, wherever in it the mark stands.
    return nick.empty() || Contains(nick, "Guest#");
}

} // namespace

void FacebookActions::GetMyFacebookProfile(bool forceUpdate)
{
    Log("Facebook: GetMyFacebookProfile 0.  forceUpdate={}", forceUpdate);
    // A kept profile ends the call with no query and no signal, so a caller should look at
    // `userProfileIsEmpty` first.
    if (_userProfile && !forceUpdate)
        return;
    Log("Facebook: GetMyFacebookProfile 1");
    Facebook::Current().Query(ProfileQuery, OnGetMyProfileFromFacebook);
}

void FacebookActions::OnGetMyProfileFromFacebook(const Result& result)
{
    Log("Facebook: OnGetMyProfileFromFacebook");
    if (!result.error.empty()) {
        // An earlier profile stays in place on failure, so the count is what shows it: a waiter
        // that started at 2 gives up on seeing 3.
        ++_myProfileFailures;
        return Log("Facebook: result.error {}", result.error);
    }
    // Kept before it is parsed, so `userProfileIsEmpty` turns false even if the answer lacks a
    // picture and nothing is sent.
    _userProfile = result;
    Log("Facebook: result 返回正常，继续逻辑");
    ParseAndSendMyFacebookProfile(result, true);
    // The upload handler has to be in place before the friends are asked for, or it could miss the
    // list.
    UploadFriendsWhenReady();
    TryGetFacebookFriendsList(true);
}

void FacebookActions::ParseAndSendMyFacebookProfile(const Result& result, bool isSelf)
{
    const Json profile = result.Parsed();
    if (!profile["picture"].IsObject())
        return;
    // Replaces the whole record: members not named here go back to their defaults.
    User = {.email = profile["email"].AsString(),
            .facebookid = profile["id"].AsString(),
            .first_name = profile["first_name"].AsString(),
            .last_name = profile["last_name"].AsString(),
            .url_picture = PictureUrlOf(profile),
            .ingame_friends = FriendsCount(),
            .num_friends = totalFriendsCount,
            .social_type_id = FacebookSocialType};
    Log("fb:: userinfo = {}", User.facebookid);
    if (isSelf)
        Log("facebook:: 更新好友列表界面");
    AppBackofficeAnalyticsController::UserProfile(User.facebookid, FacebookSocialType);
    GameServer::Instance().PostMyFacebookInfoToServer(User);
    // Only a placeholder is overwritten, so a nick the player chose survives. "Ann" and "Lee" are
    // saved as "Ann Lee".
    if (HasPlaceholderNick()) {
        Log("facebook:: 更新SaveUserNick {}", User.first_name);
        GameServer::Instance().SaveUserNick(User.first_name + " " + User.last_name, nullptr);
    }
}

// Joins two sources: id, first name and picture come from Facebook, tag and nick from the game.
// Without a `GameController` the nick is empty.
FriendInfo FacebookActions::ParseUserProfileToFriendInfo()
{
    if (DebugLoginFacebook)
        return DebugMyInfo();
    const Json profile = _userProfile ? _userProfile->Parsed() : Json();
    const Ref<GameController> game = GameController::Instance();
    return {.FacebookID = profile["id"].AsString(),
            .FirstName = profile["first_name"].AsString(),
            .PictureUrl = PictureUrlOf(profile),
            .UserTag = AppUtils::GetUserTag(),
            .UserNick = game ? game->GetUserInput(KelpConstants::USER_INPUT_NAME).value_or("") : ""};
}

void FacebookActions::RequestMyPicture()
{
    Facebook::Current().Query("/me/picture?height=100&width=100", MyProfilePhotoCallback);
}

void FacebookActions::MyProfilePhotoCallback(const Result& result)
{
    // A failed answer keeps the earlier avatar and raises nothing.
    if (!result.error.empty() || !result.picture)
        return;
    myAvatarTexture = result.picture;
    Log("facebook ProfilePhotoCallback 取头像回调");
    AddUserImageIntoCatche(Facebook::Current().UserId(), myAvatarTexture, false);
    // Raised last, so that handlers find the new picture both in `myAvatarTexture` and in the
    // cache.
    OnFbGetMyPicture.Raise(result);
}

FacebookActions::Picture FacebookActions::LoadFriendIconFormCache(const std::string& facebookid)
{
    // "0" stands for a player without Facebook, as in the ids the social controller gives.
    if (facebookid.empty() || facebookid == "0") {
        Log("LoadFriendIconFormCache fbid = null || = 0");
        return nullptr;
    }
    const auto found = listCacheUserImage.find(facebookid);
    return found != listCacheUserImage.end() ? found->second : nullptr;
}

void FacebookActions::AddUserImageIntoCatche(const std::string& facebookid, Picture image, bool)
{
    // Replaces a picture already held for this id.
    listCacheUserImage[facebookid] = std::move(image);
}
