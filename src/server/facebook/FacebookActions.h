#pragma once

#include "core/Basics.h"
#include "platform/Facebook.h"
#include "server/facebook/FriendInfo.h"
#include "server/facebook/MyFacebookProfileInfo.h"
#include <map>

ENGINE_ENUM(FbLoginRewardedType, None, RewardedCoins);

/// The game's one gateway to Facebook: the login, the player's profile, friends and pictures, and requests for lives.
class FacebookActions {
public:
    using Result = platform::FacebookResult;
    using Picture = Asset<engine::Sprite>;
    enum class RequestType { AskGift, IncomingGift };

    static constexpr char ProfileQuery[] =
        "/me?fields=id,gender,first_name,last_name,email,picture.type(normal),locale,birthday";

    // The login (FacebookActions.cpp). `refer` names the screen that starts it.
    static void InitFbSdk();
    /// Also true for a login of an earlier run.
    static bool IsFacebookLoggedIn();
    /// Only true for a login of this run.
    static bool IsFacebookLoggedInWithPermission() { return DebugLoginFacebook || _isLoggedIn; }
    /// Without a network it says so, and raises no result.
    static void LoginToFbWithInternetChecking(FbLoginRewardedType rewardedType, const std::string& refer);
    static void LoginToFbWithReadPermissions(const std::string& refer) { LogIn(refer, FacebookOnLogin); }
    static void LoginWithPermissions(const std::string& refer) { LogIn(refer, OnGetPermissions); }
    static void FacebookLogout();
    /// Whether the game may read the friends; if not, the player is asked again.
    static void CheckPermissions(std::function<void(bool)> callback);
    static void ClearInternalFbCallBack() { _internalFbLoginCallBack = nullptr; }
    static std::string AccessToken();
    static std::string GetUserId();
    /// Tells analytics of a login's start (phase 0) or result (phase 9).
    static void TrackConnection(int phase, bool success, const std::string& refer);
    static constexpr int StartPhase = 0;
    static constexpr int ResultPhase = 9;

    static bool CheckForFacebookReminder();
    static void TryOpenFacebookReminder();
    static void CallFbReminderCb() { OnCallFbReminder.Raise(); }

    static std::string DebugActoken();
    static FriendInfo DebugMyInfo();
    static MyFacebookProfileInfo DebugMyFacebookProfileInfo();
    static std::vector<FriendInfo> GetDebugFriends();

    // The profile and the pictures (FacebookProfile.cpp).
    static void GetMyFacebookProfile(bool forceUpdate);
    static void OnGetMyProfileFromFacebook(const Result& result);
    static bool userProfileIsEmpty() { return !DebugLoginFacebook && !_userProfile; }
    /// How many requests for the player's profile have failed; a waiter compares it with the count it started at.
    static int MyProfileFailures() { return _myProfileFailures; }
    static FriendInfo ParseUserProfileToFriendInfo();
    static void RequestMyPicture();
    static void MyProfilePhotoCallback(const Result& result);
    /// Null for a friend whose picture is not in the cache.
    static Picture LoadFriendIconFormCache(const std::string& facebookid);
    static void AddUserImageIntoCatche(const std::string& facebookid, Picture image, bool updateMapFriednIcon);
    static void ClearUserImageCache() { listCacheUserImage.clear(); }

    // Friends (FacebookFriends.cpp).
    /// Does nothing without a login of this run.
    static void TryGetFacebookFriendsList(bool forceget);
    static void GetMyFacebookFriends(bool forceUpdate);
    /// -1 without a login of this run.
    static int GetFacebookFriendsCount() { return _isLoggedIn ? FriendsCount() : -1; }
    static int FriendsCount() { return static_cast<int>(FriendsList.size()); }
    static std::optional<FriendInfo> GetUserDataById(const std::string& id);
    static void InputFacebookUserDataByID(const std::string& id, const std::string& usertag,
                                          const std::string& gameName);
    /// Collects who sent those of the app requests, from `index` on, that are invitations.
    static void GetFBRequestInfo(std::vector<std::string> requestIds, std::vector<std::string> friendsIds,
                                 size_t index);
    static std::optional<std::string> GetFBInviterId();
    /// The targets are user tags; both answer through `FbRequestCallBack`.
    static void RequestLives(const std::vector<std::string>& targets);
    static void FacebookSendLives(const std::vector<std::string>& targets);

    /// The player counts as logged in, with the identity of `FacebookDebugSettings`.
    static inline bool DebugLoginFacebook = false;
    /// Its handlers hear one result and are then dropped.
    static inline Event<bool> OnFbLoginCallback;
    /// The service has started and found the login of an earlier run.
    static inline Event<bool> OnFbInitComplete;
    static inline Event<const Result&> OnFbGetMyPicture;
    static inline Event<> OnFbLogout;
    static inline Event<> OnCallFbReminder;
    /// Its handlers hear one list and are then dropped.
    static inline Event<const std::vector<FriendInfo>&> OnFacebookFriendsReady;
    /// Runs once the game server has accepted the Facebook identity.
    static inline Action OnGetLoginFromServerWithFacebookCallback;
    /// Gets null when the request could not be made.
    static inline std::function<void(const Result*)> FbRequestCallBack;
    static inline bool IsFriendsReceived = false;
    static inline bool UserIgnoredFBLogin = false;
    /// The next loss of focus is a dialog's doing; regaining the focus clears it.
    static inline bool isShowingFacebookNativeWindow = false;
    static inline Picture myAvatarTexture;
    static inline MyFacebookProfileInfo User;
    static inline std::vector<FriendInfo> FriendsList;
    static inline int totalFriendsCount = 0;

private:
    static void FacebookOnInitComplete();
    static void LogIn(const std::string& refer, platform::Facebook::Callback answer);
    static void FacebookOnLogin(const Result& result);
    static void OnGetPermissions(const Result& result);
    static void CheckFbLoginCallBack();
    static void RunInternalCallback();
    /// The game server's answer to the login that carries the Facebook identity decides the login's result.
    static void AwaitServerLink();
    static void OnServerLinked();
    static void OnServerLinkFailed();
    static void StopAwaitingServerLink();
    /// Tells the player that the game could not be linked to Facebook.
    static void TellLinkFailed();
    static void ParseAndSendMyFacebookProfile(const Result& result, bool isSelf);
    static void UploadFriendsWhenReady();
    static void FriendsListCallback(const Result& result);
    static void ParseFriends(const engine::Json& map, std::vector<FriendInfo>& list);
    static void InvokeFacebookFriendsReady(const std::vector<FriendInfo>& list);
    static void SendLifeRequest(RequestType type, std::vector<std::string> recipients);
    static void FacebookGameRequestResult(const Result& result);

    static inline std::map<std::string, Picture> listCacheUserImage;
    static inline FbLoginRewardedType _rewardedType = FbLoginRewardedType::None;
    static inline Action _internalFbLoginCallBack;
    static inline std::function<void(bool)> _checkPermissionCallBack;
    static inline std::vector<std::string> _fbInvitersIds;
    static inline bool _isLoggedIn = false;
    /// A login to Facebook waits for the game server to take its identity.
    static inline bool _awaitingServerLink = false;
    static inline bool _isInit = false;
    static inline std::optional<Result> _userProfile;
    static inline int _myProfileFailures = 0;
};
