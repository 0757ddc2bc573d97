#include "engine/data/Format.h"
#include "topics/Social.h"
#include "topics/Topics.h"

using engine::Json;
using namespace social;

namespace {

// The answers of a claim, as the game reads "code".
constexpr int Granted = 0, UnknownInviter = 10001, ClaimedBefore = 10002;
constexpr int LongestName = 64, LongestAddress = 512;
/// The claims that one list of invited friends holds at most.
constexpr int MostListed = 100;

/// The claimer names the player who invited them by that player's user tag, and is rewarded once in all.
Json ClaimReward(Service& service, AccountId caller, const Json& request)
{
    Database& database = service.database;
    // "myUserID" carries the caller's session, which is a secret: it is neither kept nor compared.
    const std::string code = request["inviteUseId"].AsString();
    const auto inviter = code.empty() || code.size() > 64 ? std::nullopt : AccountOfTag(database, code);
    if (!inviter || *inviter == caller)
        return Data(Json::Object({{"code", UnknownInviter}}));
    const std::optional<std::string> claim = ClaimOf(request);
    if (const auto before = database.First("SELECT claim FROM invites WHERE claimer = ?", {caller}); !before.IsNull()) {
        // The same claim asked again, after its answer was lost, is granted again and still counts once.
        const bool sameClaim = claim && before["claim"].AsString() == *claim;
        return Data(Json::Object({{"code", sameClaim ? Granted : ClaimedBefore}}));
    }
    // The claimer's Facebook id is shown to the inviter only when it is the one that the claimer logged in with.
    std::string facebookId = Text(request["myFacebookID"], "the Facebook id", LongestName);
    if (service.accounts.ByIdentity("facebook", facebookId) != caller)
        facebookId.clear();
    database.Run("INSERT INTO invites (claimer, inviter, facebookid, firstname, iconurl, gamename, time, claim)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {caller, *inviter, facebookId, Text(request["myFacebookName"], "the Facebook name", LongestName),
                  Text(request["myFacebookIconUrl"], "the picture address", LongestAddress),
                  Text(request["myGameName"], "the game name", LongestName), NowMilliseconds() / 1000,
                  claim.value_or("")});
    return Data(Json::Object({{"code", Granted}}));
}

/// The friends who claimed with the caller's code and have not been listed yet, the first of them first, at most
/// `MostListed` at a time: each one rewards the caller once, and the next list holds those who did not fit. Accounts
/// cost nothing to make, so that a crowd of them could otherwise make one list of every claim.
Json InviteList(Service& service, AccountId caller, const Json&)
{
    Database& database = service.database;
    Json friends = Json::Array();
    for (const auto& row : database.Run("SELECT claimer, tag, facebookid, firstname, iconurl, gamename FROM invites"
                                        " JOIN accounts ON accounts.id = claimer WHERE inviter = ? AND delivered = 0"
                                        " ORDER BY time, claimer LIMIT ?",
                                        {caller, MostListed})) {
        friends.Add(Json::Object({{"userTag", row["tag"]},
                                  {"facebookID", row["facebookid"]},
                                  {"facebookFirstName", row["firstname"]},
                                  {"facebookIconUrl", row["iconurl"]},
                                  {"gameName", row["gamename"]}}));
        database.Run("UPDATE invites SET delivered = 1 WHERE claimer = ?", {row["claimer"]});
    }
    return Data(Json::Object({{"listInvitedListFriendInfo", friends}}));
}

/// The best stars of the levels from "from" to "to" (0: all) that the player has won.
Json AllLevelStar(Service& service, AccountId caller, const Json& request)
{
    CheckCaller(service.accounts, caller, request["usertag"]);
    const int from = request["from"].AsInt(1), to = request["to"].AsInt(0);
    Json items = Json::Array();
    for (const auto& [level, stars] : LevelStars(service.database, caller))
        if (level >= from && (to == 0 || level <= to))
            items.Add(Json::Object({{"level", level}, {"stars", stars}}));
    return Data(Json::Object({{"from", from}, {"to", to}, {"listLevelStarItem", items}}));
}

} // namespace

void AddInvite(Service& service)
{
    AddTables(service.database);
    social::Post(service, "invite.claimreward", std::bind_front(ClaimReward, std::ref(service)));
    social::Post(service, "invite.list", std::bind_front(InviteList, std::ref(service)));
    social::Post(service, "levelstats.alllevelstar", std::bind_front(AllLevelStar, std::ref(service)));
}
