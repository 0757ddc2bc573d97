#pragma once

// The social subsystem keeps what the game server knows about the player and the people around them. This controller
// owns the caches of the player's profile, clan, clan members, in-game friends, the last looked-up profile, the last
// player ranking, the clan-badge sprites and the tournaments' states; it asks the game-server client and hands the
// answers on through one-shot callback slots. The mailbox (`MessagesManager`), the locally granted inbox entries
// (`RequestsManager`) and the level results (`LevelStatsController`) build on it; the screens read its fields.

#include "core/MonoSingleton.h"
#include "engine/data/OrderedMap.h"
#include "server/facebook/FriendInfo.h"
#include "social/OneShotCallback.h"
#include "social/SocialEventState.h"
#include "social/clans/ClanFounding.h"
#include "social/records/SocialRecords.h"

#include <map>

namespace engine {
class Sprite;
}

enum class ListType;
enum class RemoteTriggerType;
struct RemoteTriggerS;
using RemoteTriggerResponse = GameServerResponse<RemoteTriggerS>;

/// Players by user tag, in the order of the answer that listed them.
using FriendInfoMap = engine::OrderedMap<std::string, FriendInfoS>;

/// The cache of what the game server tells about the player, their clan and the players around them.
class KelpSocialController : public MonoSingleton<KelpSocialController> {
public:
    /// Takes the answer with the number of the request that asked for it, which `MyProfileCallback` needs.
    using ProfileCallback = std::function<void(const KelpGamesUserProfileResponse&, ClanFounding::ProfileAsk)>;

    static void Describe(TypeBuilder<KelpSocialController>& type);

    /// Fills the badge lists that no template has set.
    void Init() override;

    // The player's profile and clan.

    bool MyProfileIsEmpty() const { return !MyProfileInfo; }
    /// The cached profile's clan tag; none before the profile came.
    std::optional<std::string> MyClanTag() const;
    /// Nothing happens while a profile is cached, unless forced. A caller's own callback takes the answer instead of
    /// the cache. True when a request went out, which then always answers.
    bool TryGetMyProfile(bool forceUpdate, ProfileCallback callback = {});
    /// Takes in a profile of the player; `asked` numbers the request that asked for it.
    void MyProfileCallback(const KelpGamesUserProfileResponse& response, ClanFounding::ProfileAsk asked);
    /// Without a cached profile it only asks for it, and the nick is not sent.
    void TrySaveUserNick(const std::string& usernick);
    /// Only forced calls ask, and only for a player in a clan.
    void TryGetClanMemberList(bool forceUpdate);
    /// The clan screens hand it the answers of their own member-list requests too.
    void ClanMemberListCallback(const KelpGamesClanMemberListResponse& response);
    void TargetClanInfoCallback(const ClanInfoResponse& response);
    /// Requires a cached profile.
    FriendInfoS ParseMyProfileToFriendInfo() const;

    // Looking players up.

    std::optional<FriendInfo> GetClanMemberInfoByUserTag(const std::string& userTag) const;
    /// The nick is in `FirstName`; `UserNick` stays empty.
    std::optional<FriendInfo> GetFriendInfoByUserTag(const std::string& userTag) const;
    /// False, asking nothing, while the server is offline, without a session or without a tag. Not forced, it
    /// delivers whatever profile was looked up last.
    bool TryGetTargetUserProfileInfo(const std::string& userTag, bool forceGet);
    /// The profile arrives through `OnTargetUserProfileInfoReady`.
    std::optional<UserProfileS> GetUserProfile(const std::string& userTag);
    void TargetUserProfileCallback(const KelpGamesUserProfileResponse& response);

    // Friends and rankings.

    void TryGetFriendsList(bool forceUpdate);
    void FriendsListCallback(const KelpGamesFriendListResponse& response);
    /// False while the server is offline. Not forced, it delivers the last ranking, whatever its list.
    bool TryGetPersonalRankList(ListType rankType, bool forceGet);
    void PlayerListGlobalRankCallback(const KelpGamesFriendListResponse& response);

    void InvokeTargetUserProfileInfoReady(const std::optional<UserProfileS>& profile);
    void InvokeKelpFriendsReady(const std::vector<FriendInfoS>& list);
    void InvokeKelpGlobalRankPlayerListReady(const FriendInfoMap& players);

    // Tournaments.

    static void EnrollInTour(RemoteTriggerType type);
    static void RemoteTriggerCallback(const RemoteTriggerResponse& response);

    bool isRequestingFriendList = false;
    /// For other parts to set; this controller never does.
    bool IsFriendsReceived = false;
    std::optional<UserProfileS> MyProfileInfo;
    std::optional<ClanInfoS> MyClanInfoS;
    OneShotCallback<const std::optional<UserProfileS>&> OnTargetUserProfileInfoReady;
    /// Hears a looked-up profile's answer that came with an error status; the answer slot keeps waiting.
    OneShotCallback<> OnTargetUserProfileInfoFailed;
    std::optional<UserProfileS> TargetUserProfileInfo;
    OneShotCallback<const std::vector<FriendInfoS>&> OnKelpGamesFriendListReady;
    /// The in-game friends, in answer order.
    std::vector<FriendInfoS> listFriendInfo;
    OneShotCallback<const FriendInfoMap&> OnKelpGamesGlobalRanksPlayerListReady;
    /// Hears a world ranking that was refused or lost; the ranking slot keeps waiting. A ranking that comes empties it.
    OneShotCallback<> OnKelpGamesGlobalRanksPlayerListFailed;
    /// The members of the player's clan.
    FriendInfoMap DictClanMemberInfo;
    /// The three layers of a clan badge, picked by the parts of its badge text.
    std::vector<Asset<engine::Sprite>> ClanBadgeCampSprites, ClanBadgeBGSprites, ClanBadgeIconSprites;
    SocialEventState ClanTourEventState = SocialEventState::None;
    SocialEventState StarTourEventState = SocialEventState::None;
    bool ClanTournamentEnrolledThisWeek = false;
    /// In Unix seconds.
    std::int64_t ClanTournamentCountDownEndTime = 0;
    std::int64_t StarTournamentCountDownEndTime = 0;
    /// Written by the game controller's own tournament checks.
    std::string LastStarTourTagAndGroup;
    std::string LastClanTourTagAndGroup;

    /// Shared by every instance: the friends, the last player ranking, and the friends' user tags by level.
    static inline FriendInfoMap DictFriendsInfo;
    static inline FriendInfoMap DictGlobalRanksPlayersInfo;
    static inline std::map<int, std::vector<std::string>> DictFriendsMaxLevel;

private:
    /// False when the request was held back, and then never answers.
    bool AskForUserProfile(const std::string& userTag);
};
