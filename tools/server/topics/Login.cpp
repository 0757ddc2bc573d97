#include "topics/Social.h"
#include "topics/Topics.h"

using engine::Json;

namespace {

/// A Facebook id is believed only with an access token that Facebook gave that player. The ids of the platform's game
/// services ("gplayid", "gamecenterid") come without any proof, so they neither find nor join an account.
void CheckFacebookIdentity(Accounts& accounts, const Json& login)
{
    const std::string id = login["facebookid"].AsString();
    if (!id.empty() && accounts.FacebookIdOf(login["facebooktoken"].AsString()) != id)
        throw Refusal{Refusal::Forbidden, "the Facebook token is not that player's"};
}

Json Login(Accounts& accounts, const Json& login)
{
    CheckFacebookIdentity(accounts, login);
    const std::string token = login["token"].AsString(), facebookId = login["facebookid"].AsString();
    const std::string deviceId = login["deviceid"].AsString(), deviceSecret = login["devicesecret"].AsString();
    const std::optional<AccountId> ofToken = accounts.ByToken(token);

    std::optional<AccountId> account = facebookId.empty() ? std::nullopt : accounts.ByIdentity("facebook", facebookId);
    const std::string reason = account ? "facebook" : "";
    // A game that lost its token still names its account, and its install, with the secret it keeps, has logged in to
    // it before.
    if (!account)
        account = ofToken ? ofToken : accounts.ByDevice(login["usertag"].AsString(), deviceId, deviceSecret);
    if (!account)
        account = accounts.Create();
    if (!facebookId.empty() && !accounts.ByIdentity("facebook", facebookId))
        accounts.Link(*account, "facebook", facebookId);
    accounts.NoteDevice(*account, deviceId, deviceSecret);
    return Data(Json::Object({{"usertag", accounts.TagOf(*account)},
                              {"token", account == ofToken ? token : accounts.IssueToken(*account)},
                              {"session", accounts.OpenSession(*account)},
                              {"reason", reason},
                              {"ab", Json::Array()}}));
}

Json LinkService(Accounts& accounts, AccountId caller, const Json& request)
{
    // The game names a game-service player by the id alone, which proves nothing.
    const std::string service = request["service"].AsString();
    const std::string id = service == "facebook" ? accounts.FacebookIdOf(request["token"].AsString()) : "";
    if (id.empty())
        throw Refusal{Refusal::BadRequest, "unknown service or identity"};
    accounts.Link(caller, service, id);
    return {};
}

} // namespace

void AddLogin(Service& service)
{
    Accounts& accounts = service.accounts;
    service.PostOpen("link.login", std::bind_front(Login, std::ref(accounts)));
    service.Post("link.service", std::bind_front(LinkService, std::ref(accounts)));
    service.Post("data.remove", [&service, &accounts](AccountId caller, const Json&) {
        social::TakeWordsBack(service.database, caller, accounts.TagOf(caller));
        social::LeaveClan(service.database, caller);
        accounts.Remove(caller);
        return Json();
    });
}
