/*
 * Asks the game server for the player's profile, clan, friends and rankings, and keeps what comes
 * back. A usable own profile leads to a clan request, and a usable clan answer to a member-list
 * request, so one profile refresh can renew all three caches. Friends, rankings and looked-up
 * profiles reach the screens through one-shot slots, so a screen adds its callback before it asks.
 * Request callbacks hold a Ref to the controller and drop the answer once it is gone. Tour
 * enrolment uses a static callback instead, which looks the instance up when the answer arrives.
 */
#include "social/KelpSocialController.h"

#include "content/ResourceManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/records/FeatureRecords.h"
#include "social/ClanBadgeSettings.h"
#include "social/clans/ClanFounding.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(KelpSocialController, Component);

namespace {

// The nick goes into FirstName and UserNick keeps its default, so a caller that needs UserNick
// sets it itself, as GetClanMemberInfoByUserTag does.
FriendInfo ToFriendInfo(const FriendInfoS& player)
{
    return {.FacebookID = std::to_string(player.facebookid),
            .FirstName = player.nick,
            .PictureUrl = player.fbavatarurl,
            .UserTag = player.usertag};
}

/// False, after a log line, unless the answer is `Ok`.
bool IsUsable(const BaseServerResponce& response, const char* what)
{
    Log("{} {}", what, EnumName(response.Status()));
    if (response.Status() == GameServerResponseStatus::GameError)
        Log("GameServerResponseStatus.GameError");
    return response.IsOk();
}

// Adds to the map without emptying it. Both callers clear it first, as players missing from the
// new answer would otherwise linger.
void FillPlayers(FriendInfoMap& players, const std::vector<FriendInfoS>& listed)
{
    // A player listed twice keeps the first place and the later record.
    for (const FriendInfoS& player : listed)
        players[player.usertag] = player;
}

} // namespace

void KelpSocialController::Describe(TypeBuilder<KelpSocialController>& type)
{
    ENGINE_FIELDS(type, ClanBadgeCampSprites, ClanBadgeBGSprites, ClanBadgeIconSprites);
}

void KelpSocialController::Init()
{
    // Without the resource the lists stay as they are, and a failed load is not an error here.
    const Asset<ClanBadgeSettings> badges = ResourceManager::GetResource<ClanBadgeSettings>(ClanBadgeSettings::Path);
    if (!badges)
        return;
    // The pairs hold pointers because the loop writes into the members themselves. Each list is
    // judged on its own, so a template may set one layer and still get the other two from the
    // resource.
    for (auto [sprites, source] : {std::pair{&ClanBadgeCampSprites, &badges->campSprites},
                                   std::pair{&ClanBadgeBGSprites, &badges->backgroundSprites},
                                   std::pair{&ClanBadgeIconSprites, &badges->iconSprites}}) {
        if (sprites->empty())
            *sprites = *source;
    }
}

// An empty string means that a profile is cached and names no clan, while nullopt means that no
// profile is known, so callers must keep the two apart.
std::optional<std::string> KelpSocialController::MyClanTag() const
{
    return MyProfileInfo ? std::optional(MyProfileInfo->clantag) : std::nullopt;
}

bool KelpSocialController::TryGetMyProfile(bool forceUpdate, ProfileCallback callback)
{
    // After false no answer follows and the callback is never called, so the caller goes on with
    // the profile already cached.
    if (MyProfileInfo && !forceUpdate)
        return false;
    // The number is taken before the request goes out and travels inside the callback, so that the
    // answer is settled under the number of its own request.
    const ClanFounding::ProfileAsk asked = ClanFounding::NoteProfileAsked();
    // This branch leaves MyProfileInfo alone. A caller that also wants the cache renewed passes
    // the answer and its number on to MyProfileCallback.
    if (callback)
        return GameServer::Instance().RequestUserProfile(
            AppUtils::GetUserTag(), [callback = std::move(callback),
                                     asked](const KelpGamesUserProfileResponse& answer) { callback(answer, asked); });
    return GameServer::Instance().RequestUserProfile(
        AppUtils::GetUserTag(), [self = Ref(this), asked](const KelpGamesUserProfileResponse& response) {
            if (self)
                self->MyProfileCallback(response, asked);
        });
}

void KelpSocialController::MyProfileCallback(const KelpGamesUserProfileResponse& response,
                                             ClanFounding::ProfileAsk asked)
{
    if (!IsUsable(response, "MyProfileCallback"))
        return;
    // A failed answer above keeps the cached profile, but an Ok answer without data empties it, so
    // the next unforced TryGetMyProfile asks again.
    if (!response.data) {
        MyProfileInfo.reset();
        return Log("UserProfileCallback data = null");
    }
    // A profile that names no player, as a garbled answer gives, is nobody's: the one held stays, and a founding
    // waits for a profile that tells.
    if (response.data->usertag.empty())
        return Log("MyProfileCallback: a profile without its player is not taken");
    // The profile is stored first, because the settling and the clan request below both read it
    // from the cache.
    MyProfileInfo = *response.data;
    ClanFounding::Settle(*MyProfileInfo, asked);
    // With an empty tag the chain ends here, and MyClanInfoS and the member list are not touched.
    // MyClanTag is therefore what tells whether the player is in a clan.
    if (!MyProfileInfo->clantag.empty())
        GameServer::Instance().RequestClanInfo(MyProfileInfo->clantag,
                                               [self = Ref(this)](const ClanInfoResponse& clan) {
                                                   if (self)
                                                       self->TargetClanInfoCallback(clan);
                                               });
    Log("MyProfile usertag={} clantag={} fbavatarurl={}", MyProfileInfo->usertag, MyProfileInfo->clantag,
        MyProfileInfo->fbavatarurl);
}

void KelpSocialController::TargetClanInfoCallback(const ClanInfoResponse& response)
{
    if (!IsUsable(response, "TargetClanInfoCallback"))
        return;
    if (!response.data)
        return Log("clanInfoAndMember data = null");
    MyClanInfoS = *response.data;
    // Forced, because an unforced call returns without asking. The tag for the member request
    // comes from MyProfileInfo, not from this clan answer.
    TryGetClanMemberList(true);
}

void KelpSocialController::TrySaveUserNick(const std::string& usernick)
{
    // One handler serves both requests below, as saving a nick is also answered with a profile. It
    // takes a number just as TryGetMyProfile does, since MyProfileCallback needs one for each
    // answer.
    const auto answer = [self = Ref(this),
                         asked = ClanFounding::NoteProfileAsked()](const KelpGamesUserProfileResponse& response) {
        if (self)
            self->MyProfileCallback(response, asked);
    };
    if (MyProfileInfo)
        GameServer::Instance().SaveUserNick(usernick, answer);
    else
        GameServer::Instance().RequestUserProfile(AppUtils::GetUserTag(), answer);
}

void KelpSocialController::TryGetClanMemberList(bool forceUpdate)
{
    if (!forceUpdate)
        return;
    // Must come before the tag is read, since dereferencing an empty optional is undefined
    // behaviour.
    if (!MyProfileInfo)
        return Log("TryGetClanMemberList: the player's profile has not come yet");
    if (MyProfileInfo->clantag.empty())
        return Log("TryGetClanMemberList: the player is in no clan");
    GameServer::Instance().RequestClanMemberList(
        MyProfileInfo->clantag,
        [self = Ref(this)](const KelpGamesClanMemberListResponse& response) {
            if (self)
                self->ClanMemberListCallback(response);
        },
        ListType::ClanMember);
}

void KelpSocialController::ClanMemberListCallback(const KelpGamesClanMemberListResponse& response)
{
    if (!response.IsOk())
        return Log("ClanMemberListCallback response == null || response.Status != GameServerResponseStatus.Ok");
    // Cleared before the data is checked: an Ok answer without data leaves an empty member list,
    // while a failed one has already returned and keeps the previous members.
    DictClanMemberInfo.clear();
    if (!response.data)
        return Log("ClanMemberListCallback data = null");
    FillPlayers(DictClanMemberInfo, response.data->arrfriendinfo);
    Log("ClanMemberListCallback count = {}", DictClanMemberInfo.size());
}

FriendInfoS KelpSocialController::ParseMyProfileToFriendInfo() const
{
    // Throws instead of returning a blank record, so callers check MyProfileIsEmpty first.
    if (!MyProfileInfo)
        throw Error("ParseMyProfileToFriendInfo: the player's profile has not come yet");
    const UserProfileS& me = *MyProfileInfo;
    FriendInfoS info{.usertag = me.usertag,
                     .nick = me.nick,
                     .avatar = me.avatar,
                     .level = me.level,
                     .totalscore = me.totalscore,
                     .facebookid = me.facebookid,
                     .fbavatarurl = me.fbavatarurl,
                     .clantag = me.clantag,
                     .clanbadge = me.clanbadge,
                     .clanlevel = me.clanlevel};
    // Under the debug login the picture and the Facebook id come from the debug account. That id
    // is text there and a number in this record, hence the parsing.
    if (FacebookActions::DebugLoginFacebook) {
        const FriendInfo debug = FacebookActions::DebugMyInfo();
        info.fbavatarurl = debug.PictureUrl;
        info.facebookid = GameServer::ParseLongFixed(debug.FacebookID);
    }
    return info;
}

// Looks only in the cache and sends nothing, so nullopt can also mean that the member list has not
// arrived yet.
std::optional<FriendInfo> KelpSocialController::GetClanMemberInfoByUserTag(const std::string& userTag) const
{
    const auto found = DictClanMemberInfo.find(userTag);
    if (found == DictClanMemberInfo.end())
        return std::nullopt;
    FriendInfo info = ToFriendInfo(found->second);
    info.UserNick = found->second.nick;
    return info;
}

std::optional<FriendInfo> KelpSocialController::GetFriendInfoByUserTag(const std::string& userTag) const
{
    const auto found = DictFriendsInfo.find(userTag);
    return found == DictFriendsInfo.end() ? std::nullopt : std::optional(ToFriendInfo(found->second));
}

bool KelpSocialController::TryGetTargetUserProfileInfo(const std::string& userTag, bool forceGet)
{
    if (!GameServer::Instance().IsOnline() || userTag.empty()) {
        Log("TryGetTargetUserProfileInfo: offline or no user tag");
        return false;
    }
    // A cached profile is delivered inside this call, before it returns, so the screen's callback
    // must already be in the slot. True therefore means either that the profile was handed over or
    // that a request is on its way.
    if (TargetUserProfileInfo && !forceGet) {
        InvokeTargetUserProfileInfoReady(TargetUserProfileInfo);
    } else if (!AskForUserProfile(userTag)) {
        // Held back without a session: no answer would ever come to the waiting screen.
        Log("TryGetTargetUserProfileInfo: not sent");
        return false;
    }
    return true;
}

// The result is nullopt on every call, since the answer comes later; a caller adds its callback to
// the ready slot before calling.
std::optional<UserProfileS> KelpSocialController::GetUserProfile(const std::string& userTag)
{
    AskForUserProfile(userTag);
    return std::nullopt;
}

bool KelpSocialController::AskForUserProfile(const std::string& userTag)
{
    return GameServer::Instance().RequestUserProfile(userTag,
                                                     [self = Ref(this)](const KelpGamesUserProfileResponse& answer) {
                                                         if (self)
                                                             self->TargetUserProfileCallback(answer);
                                                     });
}

void KelpSocialController::TargetUserProfileCallback(const KelpGamesUserProfileResponse& response)
{
    Log("TargetUserProfileCallback {}", EnumName(response.Status()));
    switch (response.Status()) {
    case GameServerResponseStatus::GameError:
        Log("GameServerResponseStatus.GameError");
        // The profile looked up before stays cached after a failure, so an unforced lookup can
        // still deliver it.
        OnTargetUserProfileInfoFailed.Deliver();
        return;
    case GameServerResponseStatus::Ok:
        // Dropped without being called: this lookup succeeded, and a callback left here would fire
        // when some later lookup fails.
        OnTargetUserProfileInfoFailed.Clear();
        // An Ok answer without data empties the cache and is still delivered below, so callbacks
        // in the ready slot must accept an empty optional.
        TargetUserProfileInfo = response.data;
        if (TargetUserProfileInfo)
            Log("TargetUserProfileInfo usertag={}", TargetUserProfileInfo->usertag);
        else
            Log("TargetUserProfileInfo data = null");
        return InvokeTargetUserProfileInfoReady(TargetUserProfileInfo);
    default:
        // An expired token is only left out of this log line; the failure slot hears of it like
        // the other errors.
        if (response.Status() != GameServerResponseStatus::TokenExpire)
            Log("GameServerResponseStatus.default");
        OnTargetUserProfileInfoFailed.Deliver();
    }
}

void KelpSocialController::TryGetFriendsList(bool forceUpdate)
{
    // While a request is out, forced calls return here too. Their callbacks wait in the slot and
    // are served by the answer already on its way, if it brings a list.
    if (isRequestingFriendList)
        return;
    // The map decides whether friends are known, so a player whose list came back with no friends
    // asks again on each later call, even an unforced one.
    if (DictFriendsInfo.empty() || forceUpdate) {
        // A request that the client holds back gets no answer, so only one that went out marks the wait.
        isRequestingFriendList =
            GameServer::Instance().RequestKelpFriendList([self = Ref(this)](const KelpGamesFriendListResponse& answer) {
                if (self)
                    self->FriendsListCallback(answer);
            });
        return;
    }
    InvokeKelpFriendsReady(listFriendInfo);
}

void KelpSocialController::FriendsListCallback(const KelpGamesFriendListResponse& response)
{
    // Reset before the status is looked at, because a failed answer would otherwise leave the flag
    // set and block later friend requests.
    isRequestingFriendList = false;
    // A failed answer keeps the old friends and delivers nothing, so the callbacks stay in the
    // slot until a list comes.
    if (!response.IsOk())
        return Log("FriendsListCallback response == null || response.Status != GameServerResponseStatus.Ok");
    DictFriendsInfo.clear();
    DictFriendsMaxLevel.clear();
    if (!response.data)
        return Log("FriendsListCallback data = null");
    listFriendInfo.clear();
    for (const FriendInfoS& player : response.data->arrfriendinfo) {
        DictFriendsInfo[player.usertag] = player;
        listFriendInfo.push_back(player);
        // Groups the tags by level: friends at levels 12, 30 and 12 give two tags under 12 and one
        // under 30. The std::map keeps the levels in ascending order.
        DictFriendsMaxLevel[player.level].push_back(player.usertag);
    }
    InvokeKelpFriendsReady(listFriendInfo);
}

bool KelpSocialController::TryGetPersonalRankList(ListType rankType, bool forceGet)
{
    if (!GameServer::Instance().IsOnline()) {
        Log("TryGetPersonalRankList: offline");
        return false;
    }
    // The unforced delivery happens inside this call, even with an empty ranking, and rankType
    // plays no part in it.
    if (!forceGet)
        InvokeKelpGlobalRankPlayerListReady(DictGlobalRanksPlayersInfo);
    else
        GameServer::Instance().RequestPersonalRankList(
            [self = Ref(this)](const KelpGamesFriendListResponse& answer) {
                if (self)
                    self->PlayerListGlobalRankCallback(answer);
            },
            rankType);
    return true;
}

void KelpSocialController::PlayerListGlobalRankCallback(const KelpGamesFriendListResponse& response)
{
    if (!response.IsOk()) {
        Log("PlayerListGlobalRankCallback response == null || response.Status != GameServerResponseStatus.Ok");
        // The last good ranking stays cached, so an unforced call can still show it after this
        // failure.
        OnKelpGamesGlobalRanksPlayerListFailed.Deliver();
        return;
    }
    OnKelpGamesGlobalRanksPlayerListFailed.Clear();
    Log("PlayerListGlobalRankCallback listtype = {}", response.listtype);
    DictGlobalRanksPlayersInfo.clear();
    // Without data the map, just emptied, is delivered all the same, so waiting screens get an
    // empty ranking instead of no answer.
    if (response.data)
        FillPlayers(DictGlobalRanksPlayersInfo, response.data->arrfriendinfo);
    else
        Log(" data = null");
    InvokeKelpGlobalRankPlayerListReady(DictGlobalRanksPlayersInfo);
}

void KelpSocialController::InvokeTargetUserProfileInfoReady(const std::optional<UserProfileS>& profile)
{
    OnTargetUserProfileInfoReady.Deliver(profile);
}

void KelpSocialController::InvokeKelpFriendsReady(const std::vector<FriendInfoS>& list)
{
    OnKelpGamesFriendListReady.Deliver(list);
}

void KelpSocialController::InvokeKelpGlobalRankPlayerListReady(const FriendInfoMap& players)
{
    OnKelpGamesGlobalRanksPlayerListReady.Deliver(players);
}

// Only sends the trigger. The tournament state changes when RemoteTriggerCallback gets the answer,
// so it must not be read as new right after this call.
void KelpSocialController::EnrollInTour(RemoteTriggerType type)
{
    if (!GameServer::Instance().CommonRemoteTrigger(type, &KelpSocialController::RemoteTriggerCallback, ""))
        Log("EnrollInTour: not sent");
}

void KelpSocialController::RemoteTriggerCallback(const RemoteTriggerResponse& response)
{
    switch (response.Status()) {
    case GameServerResponseStatus::GameError: return Log("GameServerResponseStatus.GameError");
    case GameServerResponseStatus::TokenExpire: return Log("RemoteTriggerCallback: TokenExpire");
    case GameServerResponseStatus::Ok: break;
    default: return;
    }
    if (!response.data)
        return Log("WRONG");
    const RemoteTriggerS& answer = *response.data;
    Log("RemoteTriggerCallback tagstring={} triggertype={}", answer.tagstring, answer.triggertype);
    // The callback is static and captures nothing, so the controller is looked up now; it may be
    // gone by the time the answer comes.
    const Ref<KelpSocialController> social = Instance();
    if (!social)
        return;
    // May be null when there is no main controller or no town window. The tournament state is
    // stored regardless, and only the calls to the town are skipped.
    const Ref<UIGameWindow> town =
        UIMainController::HasInstance() ? UIMainController::Instance()->GetWindow<UIGameWindow>("GameUI") : nullptr;
    // The branch follows the trigger type that the answer itself names, not the one that was sent.
    switch (static_cast<RemoteTriggerType>(answer.triggertype)) {
    case RemoteTriggerType::EnrollStarTour:
        social->StarTourEventState = SocialEventState::Opening;
        social->StarTournamentCountDownEndTime = answer.taglong;
        // The player takes part now, so the town's star button opens the tournament's ranking.
        if (const auto storage = StorageController::Instance(); storage && storage->HasProgress())
            storage->Progress().StarEventTour = SocialEventState::Opening;
        break;
    case RemoteTriggerType::EnrollClanTour:
        // State and end time are written before the town's click handler runs, so that it finds
        // the new values.
        social->ClanTournamentEnrolledThisWeek = true;
        social->ClanTourEventState = SocialEventState::Opening;
        social->ClanTournamentCountDownEndTime = answer.taglong;
        if (town)
            town->OnClickClanTournament();
        break;
    case RemoteTriggerType::CheckStarTour:
        // The state in tagint counts only when tagbool is true; otherwise the tournament is taken
        // as counting down to its opening, and tagint is ignored.
        social->StarTourEventState =
            answer.tagbool ? static_cast<SocialEventState>(answer.tagint) : SocialEventState::PreOpenCountDown;
        social->StarTournamentCountDownEndTime = answer.taglong;
        if (town)
            town->UpdateStarTourIcon(-1);
        break;
    default: break;
    }
}
