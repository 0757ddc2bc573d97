/*
 * Keeps the player's list of Facebook friends, finds out who invited the player, and sends
 * requests for lives. A friends query replaces `FriendsList` and hands it to the one-shot handlers
 * of `OnFacebookFriendsReady`, one of which uploads the ids to the game server. Requests for lives
 * start from user tags, which are turned into Facebook ids through `KelpSocialController`; asking
 * and giving then share `SendLifeRequest`, and Facebook's result goes to `FbRequestCallBack`.
 */
#include "server/facebook/FacebookActions.h"

#include "content/localization/Language.h"
#include "core/KelpConstants.h"
#include "engine/data/Strings.h"
#include "game/settings/DeploymentSettings.h"
#include "server/GameServer.h"
#include "social/KelpSocialController.h"

using namespace engine;
using platform::AppRequest;
using platform::Facebook;

namespace {

/// The Facebook ids of those of the players that are friends in the game; "0" for one who is not on Facebook.
std::vector<std::string> FacebookIdsOf(const std::vector<std::string>& userTags)
{
    std::vector<std::string> ids;
    const Ref<KelpSocialController> social = KelpSocialController::Instance();
    for (const std::string& tag : userTags) {
        // A tag the controller does not know is skipped, so the result can be shorter than
        // `userTags` and positions do not match. Without a controller it is empty.
        if (const std::optional<FriendInfo> known = social ? social->GetFriendInfoByUserTag(tag) : std::nullopt)
            ids.push_back(known->FacebookID);
    }
    return ids;
}

// Keeps the order of first appearance: 5, 7, 5 becomes 5, 7.
void AddOnce(std::vector<std::string>& ids, const std::string& id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

void Answer(const FacebookActions::Result* result)
{
    // Calls a copy, so the callback may replace or reset `FbRequestCallBack` while it runs.
    if (const auto callback = FacebookActions::FbRequestCallBack)
        callback(result);
}

} // namespace

// Add handlers before calling this: a list already in memory is raised, and the handlers dropped,
// before it returns. Otherwise they wait for the query's answer.
void FacebookActions::TryGetFacebookFriendsList(bool forceget)
{
    if (!_isLoggedIn)
        return;
    if (forceget || FriendsList.empty()) {
        Log("FacebookGetFriendsList FacebookActions._friends.count=={}", FriendsList.size());
        // Passes true because a forced call with a filled list would otherwise be turned away by
        // the check in `GetMyFacebookFriends`.
        return GetMyFacebookFriends(true);
    }
    Log("FacebookGetFriendsList count>0 count={}", FriendsList.size());
    InvokeFacebookFriendsReady(FriendsList);
}

void FacebookActions::GetMyFacebookFriends(bool forceUpdate)
{
    if (forceUpdate || FriendsList.empty())
        Facebook::Current().Query("/me/friends?fields=id,last_name,first_name,picture.height(128).width(128)",
                                  FriendsListCallback);
}

void FacebookActions::FriendsListCallback(const Result& result)
{
    Log("facebookFriendsCallback data={}", result.rawResult);
    // Cleared before the error check, so a failed query leaves an empty list. The waiting handlers
    // are not raised then and stay registered for the next list.
    FriendsList.clear();
    if (!result.error.empty())
        return Log("facebookFriendsCallback data = ERROR");
    const Json map = result.Parsed();
    ParseFriends(map, FriendsList);
    Log("Friend: _friendsInfoList.Count {}, ResultDictionary.Count{}, -- {}::{}", FriendsList.size(), map.Size(),
        result.rawResult, map.Dump());
}

void FacebookActions::ParseFriends(const Json& map, std::vector<FriendInfo>& list)
{
    if (map.Has("data"))
        list.clear();
    for (const Json& entry : map["data"].Items()) {
        const Json& picture = entry["picture"]["data"];
        // The values follow the member order of `FriendInfo`. `UserTag` and `UserNick` stay empty
        // until `InputFacebookUserDataByID` fills them in.
        list.push_back({entry["id"].AsString(), entry["first_name"].AsString(), picture["url"].AsString(),
                        picture["is_silhouette"].AsBool()});
    }
    InvokeFacebookFriendsReady(list);
    // An answer without a summary keeps the earlier total, which may differ from the size of the
    // list.
    if (map["summary"].Has("total_count")) {
        totalFriendsCount = map["summary"]["total_count"].AsInt();
        Log("facebook ParseFriends: totalFriendsCount = {}", totalFriendsCount);
    }
}

void FacebookActions::InvokeFacebookFriendsReady(const std::vector<FriendInfo>& list)
{
    GameServer::Instance().EnableAutoChecker(GameServer::CheckInterval);
    OnFacebookFriendsReady.Raise(list);
    // Drops the upload handler too, so whoever wants the next list has to register again.
    OnFacebookFriendsReady.Clear();
}

void FacebookActions::UploadFriendsWhenReady()
{
    // One upload will do, however many profiles arrive before the list.
    OnFacebookFriendsReady.RemoveAll(&FriendsList);
    // The address of `FriendsList` is only the key by which `RemoveAll` finds this handler again.
    OnFacebookFriendsReady.Add(&FriendsList, [](const std::vector<FriendInfo>&) {
        Log("移除注册");
        if (FriendsList.empty())
            return Log("好友数量为0");
        std::vector<std::string> ids;
        std::ranges::transform(FriendsList, std::back_inserter(ids), &FriendInfo::FacebookID);
        GameServer::Instance().PostMyFacebookFriendsInfoToServer(ids);
    });
}

// Returns a copy; changes to it do not reach `FriendsList`.
std::optional<FriendInfo> FacebookActions::GetUserDataById(const std::string& id)
{
    const auto found = std::ranges::find(FriendsList, id, &FriendInfo::FacebookID);
    return found != FriendsList.end() ? std::optional(*found) : std::nullopt;
}

void FacebookActions::InputFacebookUserDataByID(const std::string& id, const std::string& usertag,
                                                const std::string& gameName)
{
    // Only changes friends already in the list. The next query clears the list, and the tags and
    // names with it.
    for (FriendInfo& known : FriendsList) {
        if (known.FacebookID == id) {
            known.UserTag = usertag;
            known.UserNick = gameName;
        }
    }
}

void FacebookActions::GetFBRequestInfo(std::vector<std::string> requestIds, std::vector<std::string> friendsIds,
                                       size_t index)
{
    // The walk's end. For two requests, index 0 and 1 each send a query and index 2 stores the
    // result. Until then `GetFBInviterId` answers from the previous walk; an empty `requestIds`
    // clears the inviters at once.
    if (index >= requestIds.size()) {
        _fbInvitersIds = std::move(friendsIds);
        return;
    }
    // Each answer starts the next query, so they run one after another. The lambda holds its own
    // copies of both lists, and is mutable because `AddOnce` changes its `friendsIds`.
    Facebook::Current().Query(requestIds[index], [=](const Result& result) mutable {
        Log("{}", result.rawResult);
        // The data only has to contain "inv". Requests for lives carry "ASKFORLIFE" or "SENDLIFE"
        // and so add nobody.
        if (const Json request = result.Parsed(); Contains(request["data"].AsString(), "inv")) {
            const std::string id = request["from"]["id"].AsString();
            Log("Add inviter {}", id);
            AddOnce(friendsIds, id);
        }
        GetFBRequestInfo(requestIds, friendsIds, index + 1);
    });
}

std::optional<std::string> FacebookActions::GetFBInviterId()
{
    return _fbInvitersIds.empty() ? std::nullopt : std::optional(_fbInvitersIds.front());
}

void FacebookActions::RequestLives(const std::vector<std::string>& targets)
{
    Log("FB RequestLives:: {} friends", targets.size());
    if (!Facebook::Current().IsLoggedIn()) {
        Log("FB RequestLives:: FB.IsLoggedIn = false");
        // The caller hears null at once and the login starts; the request is not taken up again
        // from here afterwards.
        Answer(nullptr);
        return LoginToFbWithInternetChecking(FbLoginRewardedType::None, "requestLives");
    }
    std::vector<std::string> recipients = FacebookIdsOf(targets);
    // "0" marks a player who is not on Facebook, and so cannot be a recipient.
    std::erase(recipients, "0");
    Facebook::Current().UseNativeDialogs();
    if (recipients.empty())
        return;
    // Set before the request goes out, so that the loss of focus it brings is put down to the
    // dialog.
    isShowingFacebookNativeWindow = true;
    SendLifeRequest(RequestType::AskGift, std::move(recipients));
}

void FacebookActions::FacebookSendLives(const std::vector<std::string>& targets)
{
    Log("开始向facebook好友发送生命,发送数量:{}", targets.size());
    if (!_isLoggedIn) {
        Log("FB FacebookSendLives:: FB.IsLoggedIn = false");
        return Answer(nullptr);
    }
    // Two tags with the same Facebook id give one recipient.
    std::vector<std::string> recipients;
    for (const std::string& id : FacebookIdsOf(targets))
        AddOnce(recipients, id);
    SendLifeRequest(RequestType::IncomingGift, std::move(recipients));
}

void FacebookActions::SendLifeRequest(RequestType type, std::vector<std::string> recipients)
{
    // Has to come before `request` is built, which moves `recipients` away.
    for (const std::string& id : recipients)
        Log("该好友同时也是fb好友，fbid:{}", id);
    // This one choice sets the text, action, object and data together. Asking uses the keys
    // "FacebookIncomingRequest" and "FacebookIncomingRequest.Title" with the data "ASKFORLIFE".
    const bool asks = type == RequestType::AskGift;
    const std::string textKey = asks ? "FacebookIncomingRequest" : "FacebookIncomingGift";
    const DeploymentSettings& ids = KelpConstants::Deployment();
    const AppRequest request{.message = Language::Get(textKey, KelpConstants::LOCALIZATION_SHEET_FACEBOOK),
                             .action = asks ? AppRequest::Action::AskFor : AppRequest::Action::Send,
                             .objectId = asks ? ids.requestGiftObjID : ids.sendGiftObjID,
                             .recipients = std::move(recipients),
                             .data = asks ? "ASKFORLIFE" : "SENDLIFE",
                             .title = Language::Get(textKey + ".Title", KelpConstants::LOCALIZATION_SHEET_FACEBOOK)};
    Log("FB request: {} {}", request.title, request.message);
    Facebook::Current().SendRequest(request, FacebookGameRequestResult);
}

void FacebookActions::FacebookGameRequestResult(const Result& result)
{
    Log("request请求结束, result.RawResult = {}", result.rawResult);
    // Failures are passed on as well, so the callback has to look at the result. The pointer is
    // only good during the call.
    Answer(&result);
}
