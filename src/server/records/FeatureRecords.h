// The answers about invitations, tournaments, level stars and level tests.
#pragma once

#include "server/records/InvitedListFriendInfo.h"
#include "server/transport/GameServerResponse.h"

struct InviteData {
    static void Describe(engine::TypeBuilder<InviteData>& type);

    std::vector<InvitedListFriendInfo> listInvitedListFriendInfo;
};

using InviteResponse = GameServerResponse<InviteData>;

struct InviteClaimRewardData {
    static void Describe(engine::TypeBuilder<InviteClaimRewardData>& type);

    int code = 0;
};

using InviteClaimRewardResponse = GameServerResponse<InviteClaimRewardData>;

enum class RemoteTriggerType {
    None,
    EnrollStarTour,
    EnrollClanTour,
    CheckStarTour,
    CheckClanTour,
    ClaimStarTour,
    ClaimClanTour,
    EnrollPersonalSeason,
    EnrollClanSeason,
    ClaimPersonalSeason,
    ClaimClanSeason
};

struct RemoteTriggerS {
    static void Describe(engine::TypeBuilder<RemoteTriggerS>& type);

    int triggertype = 0;
    std::string myusertag;
    std::string someoneusertag;
    std::string myclantag;
    bool tagbool = false;
    int tagint = 0;
    std::int64_t taglong = 0;
    std::string tagstring;
    /// A claim's answer that repeats the grant of an earlier claim of the same tournament.
    bool tagrepeat = false;
};

using RemoteTriggerResponse = GameServerResponse<RemoteTriggerS>;

enum class ListType {
    PersonalRankMonthGlobal,
    PersonalRankMonthCountry,
    ClanRankMonthGlobal,
    ClanRankMonthCountry,
    Friends,
    Following,
    Fans,
    PersonalRankWeekGlobal,
    ClanRankWeekGlobal,
    ClanMember,
    ClanTournament,
    ClanTournamentMember,
    StarTournamentPlayer,
    ClanRecommended,
    ClanSearching,
    PlayerSearching
};

enum class ValidationResult {
    SuccessTest,
    Promo,
    Rewarded,
    Failed,
    KelpServerFailed,
    GoogleServerFailed,
    WWWError,
    Success = 200
};

/// The store's record of a purchase, as the game server checked it.
struct GooglePlayProductPurchase {
    static void Describe(engine::TypeBuilder<GooglePlayProductPurchase>& type);

    std::string kind;
    std::int64_t purchaseTimeMillis = 0;
    int purchaseState = 0;
    int consumptionState = 0;
    std::string orderId;
    int purchaseType = 0;
    int acknowledgementState = 0;
    std::string productID;
    int quantity = 0;
    std::string obfuscatedExternalAccountId;
    std::string obfuscatedExternalProfileId;
    std::string regionCode;
};

/// The answer of a receipt check.
struct ValidationResponse : BaseServerResponce {
    static void Describe(engine::TypeBuilder<ValidationResponse>& type);

    /// Not `Ok` is a failure to reach the check; with `Ok`, a missing purchase is a refusal, and the code tells the
    /// rest.
    ValidationResult Result() const;

    std::optional<GooglePlayProductPurchase> data;
};

struct LevelStarItem {
    static void Describe(engine::TypeBuilder<LevelStarItem>& type);

    int level = 0;
    int stars = 0;
};

struct LevelStarList {
    static void Describe(engine::TypeBuilder<LevelStarList>& type);

    int from = 0;
    int to = 0;
    std::vector<LevelStarItem> listLevelStarItem;
};

using MapLevelStarResponse = GameServerResponse<LevelStarList>;

struct LevelXMLItem {
    static void Describe(engine::TypeBuilder<LevelXMLItem>& type);

    std::string level;
    std::string levelver;
    std::string leveltype;
    std::string xml;
    std::string expdate;
};

struct LevelRuleDataItem {
    static void Describe(engine::TypeBuilder<LevelRuleDataItem>& type);

    std::string abgroupname;
    std::string levelstart;
    std::string levelend;
    std::string groupaver;
    std::string groupbver;
    std::string ts;
    std::string te;
    std::string maxppl;
    std::string reg;
    std::string mbv;
};

struct AbTestDataS {
    static void Describe(engine::TypeBuilder<AbTestDataS>& type);

    std::vector<LevelXMLItem> xmldatalist;
};

/// The test group that the server has put the player in, beside the level files that come with it.
struct RequestLevelABTestResonse : BaseServerResponce {
    static void Describe(engine::TypeBuilder<RequestLevelABTestResonse>& type);

    std::optional<LevelRuleDataItem> abtestrule;
    std::optional<AbTestDataS> data;
};

using RequestLevelABTestRuleResonse = GameServerResponse<LevelRuleDataItem>;
