#include "topics/Topics.h"

using engine::Json;

namespace {

/// The services that can vouch for a player, strongest first, with the member of a login that holds the id.
constexpr std::pair<const char*, const char*> Services[] = {
    {"facebook", "facebookid"}, {"gplay", "gplayid"}, {"gamecenter", "gamecenterid"}};

void CheckFacebookIdentity(Accounts& accounts, const Json& login)
{
    const std::string id = login["facebookid"].AsString(), token = login["facebooktoken"].AsString();
    if (id.empty())
        return;
    if (!token.empty())
        accounts.NoteFacebookToken(token, id);
    if (accounts.FacebookIdOf(token) != id)
        throw Refusal{Refusal::Forbidden, "the Facebook token is not that player's"};
}

Json Login(Accounts& accounts, const Json& login)
{
    CheckFacebookIdentity(accounts, login);
    const std::string token = login["token"].AsString();
    const std::optional<AccountId> ofToken = accounts.ByToken(token);

    std::optional<AccountId> account;
    std::string reason;
    for (const auto& [service, member] : Services) {
        if (!account && (account = accounts.ByIdentity(service, login[member].AsString())))
            reason = service;
    }
    if (!account)
        account = ofToken ? *ofToken : accounts.Create();

    for (const auto& [service, member] : Services) {
        const std::string id = login[member].AsString();
        if (!id.empty() && !accounts.ByIdentity(service, id))
            accounts.Link(*account, service, id);
    }
    return Data(Json::Object({{"usertag", accounts.TagOf(*account)},
                              {"token", account == ofToken ? token : accounts.IssueToken(*account)},
                              {"session", accounts.OpenSession(*account)},
                              {"reason", reason},
                              {"ab", Json::Array()}}));
}

Json LinkService(Accounts& accounts, AccountId caller, const Json& request)
{
    const std::string service = request["service"].AsString(), proof = request["token"].AsString();
    const std::string id = service == "facebook" ? accounts.FacebookIdOf(proof) : proof;
    if (id.empty() || std::ranges::none_of(Services, [&](const auto& known) { return service == known.first; }))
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
    service.Post("data.remove", [&accounts](AccountId caller, const Json&) {
        accounts.Remove(caller);
        return Json();
    });
}
