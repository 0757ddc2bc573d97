// The requests of the game's features.

#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "game/settings/GeneralSettings.h"
#include "platform/MapService.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/LocaltionResponseBody.h"
#include "server/accounts/GameServerAccount.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/FacebookRecords.h"
#include "server/records/FeatureRecords.h"
#include "server/transport/GameServerAPI.h"
#include "server/transport/JSONExtensions.h"
#include "social/KelpSocialController.h"

using namespace engine;
using JSONExtensions::AddFieldIfNotNullAndNotEmpty;

namespace {

Json Body(std::vector<Json::Member> members)
{
    return Json::Object(std::move(members));
}
std::string MajorBundleVersionText()
{
    return std::to_string(ResourceManager::GetGeneralSettings()->MajorBundleVersionInt());
}

/// Adds the player's clan, once the server has told the player's profile.
Json WithMyClan(Json body)
{
    // Without a controller or a known tag the body comes back unchanged, so myclantag is left out,
    // not sent empty.
    if (const auto clanTag =
            KelpSocialController::HasInstance() ? KelpSocialController::Instance()->MyClanTag() : std::nullopt)
        body.Set("myclantag", *clanTag);
    return body;
}

// Works on its own copy, so the caller's text keeps its spaces: "Mary Ann" gives "Mary_Ann". An
// empty name stays empty, which lets the caller leave the field out afterwards.
std::string Underscored(std::string name)
{
    std::ranges::replace(name, ' ', '_');
    return name;
}

// Writes only in debug mode, and only for the three kinds of answer tested below; another status,
// such as TokenExpire, leaves no line.
void DebugResponse(const std::string& name, const GameServerResponse<>& answer)
{
    if (!ResourceManager::GetGeneralSettings()->DebugMode())
        return;
    if (answer.IsOk())
        LogWarning("{0} OK {1}", name, answer.data.value_or(""));
    else if (answer.Status() == GameServerResponseStatus::GameError)
        LogWarning("{0} GAME ERROR {1}", name, answer.gameErrorMessage);
    else if (answer.Status() == GameServerResponseStatus::ServerError)
        LogWarning("{0} SERVER ERROR", name);
}

/// The answer of a purchase check, read from its whole body.
GameServerResponse<Json> CheckAnswerOf(const Json& body)
{
    // Stays empty when the body is no object or cannot be read. The status check below then gives
    // it a text, so ResultOf never gets an answer with an empty status.
    GameServerResponse<Json> answer;
    try {
        if (body.IsObject())
            answer = FromJson<GameServerResponse<Json>>(body);
    } catch (const std::exception&) {
        answer = {};
    }
    if (answer.status.empty())
        answer.SetStatus("unreadable answer");
    return answer;
}

ValidationResult ResultOf(const GameServerResponse<Json>& answer)
{
    ValidationResponse response;
    // Copies just the shared base part, such as the status. The data has another type on each
    // side, raw Json here and a purchase there, and is converted separately below.
    static_cast<BaseServerResponce&>(response) = answer;
    try {
        if (answer.data && !answer.data->IsNull())
            response.data = FromJson<GooglePlayProductPurchase>(*answer.data);
    } catch (const std::exception& error) {
        // A purchase that cannot be read does not stop the check: the result is still worked out,
        // from the base part alone.
        Log("iap.varify: the purchase cannot be read: {}", error.what());
    }
    return response.Result();
}

} // namespace

// The common way out for the requests in this class. Gate::None lets everything through,
// Gate::Session refuses while the session is "0", and Gate::Online refuses until a login has set
// _isOnline. A refused request returns false and its callback is never called, so a caller that
// shows a waiting state must look at the result. True means only that the request was handed to
// the API, not that the server accepted it.
bool GameServer::Send(Gate gate, const std::string& path, std::optional<Json> body, Reply callback,
                      GameServerAuthType authType)
{
    if (gate == Gate::Session && _currentAccount->Session == "0") {
        Log("{}: no session", path);
        return false;
    }
    if (gate == Gate::Online && !_isOnline) {
        Log("IsOnline() 尚未登录， 不处理");
        return false;
    }
    // A missing body stays missing, which differs from an empty object: InviteListLoad posts no
    // body, while RequestLifeSentToday posts an empty one.
    API()->Post({path, std::move(callback), body ? std::optional(body->Dump()) : std::nullopt}, _currentAccount.get(),
                authType);
    return true;
}

// Asks the server to check a purchase, even when the game is not online. The callback takes the
// raw body, not a typed answer, because the "code" field has to be looked at in its original form
// before a success is believed.
void GameServer::ValidatePurchase(const Json& deposit, std::function<void(ValidationResult)> callback)
{
    Send(Gate::None, "iap.varify", deposit, [this, callback](const Json& body) {
        const GameServerResponse<Json> answer = CheckAnswerOf(body);
        // A server that forgot the session checks nothing until the game has logged in again.
        if (answer.Status() == GameServerResponseStatus::TokenExpire)
            StartReLogin();
        // An expired session still yields a result for the caller. The new login only prepares the
        // way for a later check; this purchase is not sent again from here.
        ValidationResult result = ResultOf(answer);
        // An answer that gives no code, or a code that is no whole number, has not told how the check went, such as
        // one garbled on its way: it pays nothing, and the purchase is checked again.
        if ((result == ValidationResult::Success || result == ValidationResult::SuccessTest) &&
            !(body.IsObject() && body["code"].IsInteger()))
            result = ValidationResult::WWWError;
        // Reached for failures as well as successes. A success whose "code" is the text "0" or the
        // number 0.5 arrives as WWWError, while one whose code is the integer 0 keeps its result.
        if (callback)
            callback(result);
    });
}

// Sends the request once, with the first authorization the account holds: the session if there is
// one, otherwise Facebook. With neither, nothing is sent and the callback is not called.
void GameServer::SendFBRequest(const std::string& path, const Json& body, GameServerResponseDataType /*dataType*/,
                               std::function<void(const GameServerResponse<>&)> callback)
{
    for (const GameServerAuthType authType : {GameServerAuthType::Session, GameServerAuthType::Facebook}) {
        if (_currentAccount->IsAuthorized(authType)) {
            // Holds copies of the path and the callback, because the answer comes after this
            // method has returned and its reference parameters may be gone.
            const auto onAnswer = [path, callback](const GameServerResponse<>& answer) {
                DebugResponse("ON_FB_RESPONSE_" + path, answer);
                if (callback)
                    callback(answer);
            };
            Send(Gate::None, path, body, onAnswer, authType);
            // Leaves after the first match; otherwise an account with both authorizations would
            // send the request twice.
            return;
        }
    }
}

void GameServer::ScheduleFBNotification(const std::string& key, int seconds)
{
    Json body = Body({{"template", key}});
    // A negative delay is raised to 0, and a zero is not added: 90 sends a timeout of 90, while -5
    // sends no timeout at all.
    JSONExtensions::AddFieldIfNotZero(body, "timeout", std::max(seconds, 0));
    SendFBRequest(ConstantsNetwork::FB_NOTIFICATIONS, body, GameServerResponseDataType::String, nullptr);
}

// Replaces the controller's whole list of invited friends. A failed answer or one without data
// leaves the old list in place. The controller is looked up when the answer comes, as it may not
// exist by then.
void GameServer::InviteListLoad()
{
    Send(Gate::Session, "invite.list", std::nullopt, [](const InviteResponse& answer) {
        if (answer.IsOk() && answer.data && GameController::HasInstance())
            GameController::Instance()->listInvitedFriendID = answer.data->listInvitedListFriendInfo;
    });
}

void GameServer::InviteClaimReward(const std::string& inviteCode, const std::string& claimId, Reply callback)
{
    // Without a Facebook profile an empty FriendInfo stands in, so the three Facebook fields are
    // still sent, with its default values.
    const FriendInfo me =
        FacebookActions::userProfileIsEmpty() ? FriendInfo() : FacebookActions::ParseUserProfileToFriendInfo();
    // myUserID carries the session and not the user tag; when the account has no authorized
    // session it is the text "UNAUTH".
    Send(Gate::None, "invite.claimreward",
         Body({{"inviteUseId", inviteCode},
               {"myUserID", GetCurrentSessionId()},
               {"myFacebookID", me.FacebookID},
               {"myFacebookName", me.FirstName},
               {"myFacebookIconUrl", me.PictureUrl},
               {"myGameName", GameController::Instance()->GetUserInput("name").value_or("")},
               {"claimid", claimId}}),
         std::move(callback));
}

// Tells the server of a trigger aimed at another player, toTag. Returns what Send returns, so
// false means that the callback will not come.
bool GameServer::CommonRemoteTrigger(RemoteTriggerType triggerType, Reply callback, const std::string& toTag)
{
    return Send(Gate::Session, "social.remotetrigger",
                WithMyClan(Body({{"triggertype", ToJson(triggerType)}, {"myusertag", GetUserTag()}}))
                    .Set("someoneusertag", toTag),
                std::move(callback));
}

// Shares its path with CommonRemoteTrigger. No other player is involved, so someoneusertag is sent
// empty and tagstring carries the tournament.
bool GameServer::ClaimTournament(RemoteTriggerType triggerType, const std::string& tournament, Reply callback)
{
    return Send(Gate::Session, "social.remotetrigger",
                WithMyClan(Body({{"triggertype", ToJson(triggerType)}, {"myusertag", GetUserTag()}}))
                    .Set("someoneusertag", "")
                    .Set("tagstring", tournament),
                std::move(callback));
}

// Each filter is tested for being present, not for its value: a match3Level of 0 is sent as "m3":
// 0, while an absent one leaves the field out. With neither, the body is an empty object.
void GameServer::GetEvents(Reply callback, std::optional<int> match3Level, std::optional<int> dailyLogins)
{
    Json body = Json::Object();
    if (match3Level)
        body.Set("m3", *match3Level);
    if (dailyLogins)
        body.Set("daily", *dailyLogins);
    Send(Gate::Session, ConstantsNetwork::EVENTS, body, std::move(callback));
}

void GameServer::PostNewClanInfoToServer(const Json& clanInfo, Reply callback)
{
    Send(Gate::None, "social.clancreate", Body({{"usertag", GetUserTag()}, {"claninfo", clanInfo}}),
         std::move(callback));
}
// One path serves both directions: join is true to enter the clan and false to leave it. The tag
// sent is the player's own.
void GameServer::PostJoinOrLeftClan(const std::string& clanTag, bool join, Reply callback)
{
    Send(Gate::None, "social.clanjoinleft", Body({{"usertag", GetUserTag()}, {"clantag", clanTag}, {"join", join}}),
         std::move(callback));
}
// Here usertag names the member who is added or removed, not the player who asks, unlike in
// PostJoinOrLeftClan.
void GameServer::PostClanMemberManage(const std::string& clanTag, const std::string& userTag, bool addMember,
                                      Reply callback)
{
    Send(Gate::None, "social.clanmembermanage", Body({{"clantag", clanTag}, {"usertag", userTag}, {"join", addMember}}),
         std::move(callback));
}
bool GameServer::RequestClanRankList(Reply callback, int countrycode, ListType listType)
{
    return Send(Gate::Session, "social.requestclanranklist",
                Body({{"listType", ToJson(listType)}, {"countrycode", countrycode}}), std::move(callback));
}
// The body can hold two clans: myclantag is the player's own, if known, and clantorequesttag the
// one asked about. RequestClanMemberList builds its body in the same way.
bool GameServer::RequestClanInfo(const std::string& clanTag, Reply callback)
{
    return Send(Gate::Session, "social.requestclaninfo", WithMyClan({}).Set("clantorequesttag", clanTag),
                std::move(callback));
}
bool GameServer::RequestClanMemberList(const std::string& clanTag, Reply callback, ListType listType)
{
    return Send(Gate::Session, "social.requestclanmemberlist",
                WithMyClan({}).Set("clantorequesttag", clanTag).Set("listtype", ToJson(listType)), std::move(callback));
}
void GameServer::RequestClanChatMsgList(const std::string& clanTag, Reply callback)
{
    Send(Gate::Session, "social.requestclanchatmsg", Body({{"clantag", clanTag}}), std::move(callback));
}

bool GameServer::PostClanChatMsg(int msgtype, const std::string& content, const std::string& timestamp,
                                 const std::string& clanTag, Reply callback)
{
    // The text and its optional timestamp form an inner object, sent as clanchatmsg. The clan and
    // the message type stay outside it, in the outer body.
    Json message = Body({{"msgcontent", content}});
    AddFieldIfNotNullAndNotEmpty(message, "timestamp", timestamp);
    return Send(Gate::Session, "social.postclanchatmsg",
                Body({{"clantag", clanTag}, {"msgtype", msgtype}, {"clanchatmsg", message}}), std::move(callback));
}

bool GameServer::PostClanSendLife(const std::string& receiverTag, const std::string& timestamp,
                                  const std::string& clanTag, Reply callback)
{
    Json body = Body({{"clantag", clanTag}, {"receivertag", receiverTag}});
    AddFieldIfNotNullAndNotEmpty(body, "timestamp", timestamp);
    return Send(Gate::Session, "social.postclansendlife", body, std::move(callback));
}

// An empty tag sends nothing and does not call the callback. The one tag is wrapped in an array,
// since someonetag is sent as a list.
void GameServer::FollowSomeone(const std::string& toTag, const std::string& action, Reply callback)
{
    if (!toTag.empty())
        Send(Gate::Session, "social.followsomeone",
             Body({{"mytag", GetUserTag()}, {"someonetag", Json::Array({toTag})}, {"action", action}}),
             std::move(callback));
}

void GameServer::SaveUserNick(const std::string& nick, Reply callback)
{
    // The stored country is text and may match no known code. XX then takes its place, so the
    // country field is always sent.
    const auto country =
        ParseEnum<Language::ISOCountryCode>(StorageController::Instance()->Data().userData.GetCountry());
    Send(Gate::Session, "social.saveusernick",
         Body({{"usertag", GetUserTag()},
               {"nick", nick},
               {"country", ToJson(country.value_or(Language::ISOCountryCode::XX))}}),
         std::move(callback));
}

bool GameServer::RequestUserProfile(const std::string& userTag, Reply callback)
{
    return Send(Gate::Session, "social.requestuserprofile", Body({{"usertag", userTag}}), std::move(callback));
}
bool GameServer::RequestPersonalRankList(Reply callback, ListType listType)
{
    return Send(Gate::Session, "social.personalrank", Body({{"listtype", ToJson(listType)}}), std::move(callback));
}
// Uses Gate::Online, so it is refused until finish in OnFirstLogin has run, even if the account
// already has a session.
bool GameServer::RequestKelpFriendList(Reply callback)
{
    return Send(Gate::Online, "social.requestfriendlist", Body({{"usertag", GetUserTag()}}), std::move(callback));
}
bool GameServer::RequestMailList(Reply callback)
{
    return Send(Gate::Online, "mails.fetchlist", Body({{"usertag", GetUserTag()}}), std::move(callback));
}
// Accepts several mails with one request, their indexes going out as an array. claimid is added
// only when the caller gives one.
bool GameServer::PostAcceptMailAttachments(const std::vector<int>& mailIndexes, bool incominglife, Reply callback,
                                           const std::string& claimId)
{
    Json body = Body({{"mailindex", ToJson(mailIndexes)}, {"incominglife", incominglife}});
    if (!claimId.empty())
        body.Set("claimid", claimId);
    return Send(Gate::Online, "mails.acceptlifeorliferequest", std::move(body), std::move(callback));
}
void GameServer::RequestLifeSentToday(Reply callback)
{
    Send(Gate::Online, "mails.lifesenttoday", Json::Object(), std::move(callback));
}

// Giving and asking for a life share this request; only msgtype tells them apart, 1 for sending
// and 0 for asking. With the tags "a" and "b" one request goes out whose "to" field lists both.
bool GameServer::PostSendOrRequestLife(const std::vector<std::string>& toTags, bool send, Reply callback)
{
    return Send(Gate::Online, "mails.sendorrequestlife",
                Body({{"from", GetUserTag()},
                      {"to", ToJson(toTags)},
                      {"socialref", "friendlist"},
                      {"attachments", "life@;1"},
                      {"msgtype", send ? 1 : 0}}),
                std::move(callback));
}

void GameServer::RequestFacebookFriendLists(Reply callback)
{
    Send(Gate::Session, "social.fetchfacebookfriendlist", std::nullopt, std::move(callback));
}

void GameServer::PostMyFacebookInfoToServer(const MyFacebookProfileInfo& profile)
{
    // The Facebook id comes from the account data and not from the profile, so it is the one last
    // refreshed there.
    Json body = Body({{"facebookid", _accountData.FacebookUserID}});
    AddFieldIfNotNullAndNotEmpty(body, "birth", profile.birthday);
    AddFieldIfNotNullAndNotEmpty(body, "gender", profile.gender);
    AddFieldIfNotNullAndNotEmpty(body, "email", profile.email);
    // Always sent, even when empty, while an empty last name is left out. The picture and the
    // friend counts below are also sent whatever their value.
    body.Set("first_name", Underscored(profile.first_name));
    AddFieldIfNotNullAndNotEmpty(body, "last_name", Underscored(profile.last_name));
    AddFieldIfNotNullAndNotEmpty(body, "language", profile.language);
    body.Set("url_picture", profile.url_picture)
        .Set("ingame_friends", profile.ingame_friends)
        .Set("num_friends", profile.num_friends)
        .Set("social_type_id", profile.social_type_id);
    Send(Gate::None, "facebook.myinfo", body, [](const BaseServerResponce& answer) {
        if (answer.IsOk())
            Log("PostMyFacebookInfoToServer: Ok");
    });
}

// Looks up a player by Facebook id and passes the tag and game name on to FacebookActions. The
// label is optional, and it keeps its text when the answer fails or the name is empty.
void GameServer::GetFacebookUserInfo(const std::string& facebookId, Ref<Text> nameText)
{
    Send(Gate::None, "facebook.userinfo", Body({{"facebookId", facebookId}}),
         [=](const FacebookUserInfoResponse& answer) {
             if (!answer.IsOk() || !answer.data)
                 return;
             const std::string& gameName = answer.data->gameName;
             if (nameText && !gameName.empty())
                 nameText->SetText(gameName);
             // Runs without a label and with an empty game name too, so the user tag is handed
             // over in either case.
             FacebookActions::InputFacebookUserDataByID(facebookId, answer.data->userTag, gameName);
         });
}

// An expired session starts a new login, but the list is not sent again afterwards; the caller has
// to post it once more.
void GameServer::PostMyFacebookFriendsInfoToServer(const std::vector<std::string>& friendIds)
{
    Send(Gate::None, "facebook.sendmyfriendlist",
         Body({{"myusertag", GetUserTag()}, {"fbfriendidlist", ToJson(friendIds)}}),
         [this](const BaseServerResponce& answer) {
             Log("PostMyFacebookFriendsInfoToServer: {}", EnumName(answer.Status()));
             if (answer.Status() == GameServerResponseStatus::TokenExpire)
                 StartReLogin();
         });
}

void GameServer::GetRandomFacebookPlayerList(int count, Reply callback)
{
    Send(Gate::None, "facebook.playerlist", Body({{"usertag", GetUserTag()}, {"count", count}}), std::move(callback));
}
void GameServer::RequestMapLevelStar(Reply callback, int fromLevel, int toLevel)
{
    Send(Gate::Online, "levelstats.alllevelstar",
         Body({{"usertag", GetUserTag()}, {"from", fromLevel}, {"to", toLevel}}), std::move(callback));
}

// Being offline is only logged here. The request goes out all the same through Gate::None, unlike
// RequestMapLevelStar, which is refused.
void GameServer::DownloadCurrentLevelStat(int levelId, Reply callback)
{
    if (!_isOnline)
        Log("DownloadCurrentLevelStat: offline");
    Send(Gate::None, "levelstats.download", Body({{"usertag", GetUserTag()}, {"lv", levelId}}), std::move(callback));
}

// The level goes out as text, so 12 becomes "12", together with the major bundle version as mbv.
void GameServer::RequestLevelABTest(Reply callback, int level, const std::string& levelver,
                                    const std::string& preVariant)
{
    Send(Gate::None, "level.abtest",
         Body({{"level", std::to_string(level)},
               {"levelver", levelver},
               {"mbv", MajorBundleVersionText()},
               {"prevariant", preVariant}}),
         std::move(callback));
}

// Numbers and dates are turned into text before sending, like the level in RequestLevelABTest, but
// the level's version is named lver here and levelver there.
void GameServer::PostLevelABTestRule(Reply callback, int level, int levelver, std::int64_t startDate,
                                     std::int64_t endDate, int playerCount, const std::string& region)
{
    Send(Gate::Online, "level.addabtestrule",
         Body({{"usertag", GetUserTag()},
               {"level", std::to_string(level)},
               {"lver", std::to_string(levelver)},
               {"ts", std::to_string(startDate)},
               {"te", std::to_string(endDate)},
               {"num", std::to_string(playerCount)},
               {"reg", region},
               {"mbv", MajorBundleVersionText()}}),
         std::move(callback));
}

void GameServer::PostLevelXML(Reply callback, int level, int levelver, const std::string& xml)
{
    Send(Gate::Online, "level.addxml",
         Body({{"usertag", GetUserTag()},
               {"level", std::to_string(level)},
               {"lver", std::to_string(levelver)},
               {"xml", xml}}),
         std::move(callback));
}

// Names the data by device and Facebook id, without a user tag. Nothing stored on the device is
// changed by this call.
void GameServer::DataRemove(Reply callback)
{
    Send(Gate::None, "data.remove",
         Body({{"deviceid", AppUtils::GetDeviceId()}, {"facebookid", _accountData.FacebookUserID}}),
         std::move(callback));
}

// While offline the data is dropped: it is not kept for later and the callback is not called.
// Testing _isOnline here, not through Gate::Online, also avoids a log line for each dropped
// upload.
void GameServer::UploadAnalytics(const Json& json, Reply callback)
{
    if (_isOnline)
        Send(Gate::None, "analytics.upload", json, std::move(callback));
}

// Follows the same offline rule as UploadAnalytics, but calls the API directly, because Send
// always ends in Post and this needs PostTestData.
void GameServer::UploadAnalyticsTestData(const Json& json, Reply callback)
{
    if (_isOnline)
        API()->PostTestData({"analytics.upload", std::move(callback), json.Dump()}, _currentAccount.get(),
                            GameServerAuthType::Session);
}

void GameServer::GetCityAndCountryViaRemoteIP(Reply callback)
{
    Send(Gate::None, "ip", Body({{"ip", AppUtils::IPManager::GetLocalIPAddress()}}), std::move(callback));
}

// Asks the platform's map service and not the game server, so no gate or login is involved. The
// callback runs only for an answer that can be parsed.
void GameServer::GetLocationInfo(std::function<void(const LocaltionResponseBody*)> callback)
{
    platform::MapService::Current().LocateAddress([callback](const std::string& answer) {
        Log("{}", answer);
        // The pointer leads to this local value and ends with the callback, so a receiver that
        // needs the location later must copy it.
        if (const auto location = TryParseJson<LocaltionResponseBody>(answer))
            callback(&*location);
    });
}

// This call and the next two use the other overload of Post, which is given no account and no
// authorization, and they pass no gate, so they also go out before a login.
void GameServer::RavlenPostLogin(const Json& json, Reply callback)
{
    API()->Post(RavlenPostRequest{"api/login", std::move(callback), json.Dump()});
}
void GameServer::RavlenPostGetAdWorth(const Json& json, Reply callback)
{
    API()->Post(RavlenPostRequest{"api/ad_worth", std::move(callback), json.Dump()});
}
void GameServer::RavlenPostGetPurchaseWorth(const Json& json, Reply callback)
{
    API()->Post(RavlenPostRequest{"api/purchase_worth", std::move(callback), json.Dump()});
}
// The three test calls use the same paths as those above but go through Send with the current
// account. While offline they are refused and their callbacks are not called.
void GameServer::RavlenPostLoginTest(const Json& json, Reply callback)
{
    Send(Gate::Online, "api/login", json, std::move(callback));
}
void GameServer::RavlenPostGetAdWorthTest(const Json& json, Reply callback)
{
    Send(Gate::Online, "api/ad_worth", json, std::move(callback));
}
void GameServer::RavlenPostGetPurchaseWorthTest(const Json& json, Reply callback)
{
    Send(Gate::Online, "api/purchase_worth", json, std::move(callback));
}
