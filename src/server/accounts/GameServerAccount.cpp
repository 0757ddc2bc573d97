/*
 * Tracks whether an account is linked and turns its credentials into the authorization string of a
 * request. A non-empty session given at construction links the account at once, just as SetLinked
 * does later. Facebook credentials are read from FacebookActions at each call, the others from the
 * account's own fields.
 */
#include "server/accounts/GameServerAccount.h"

#include "engine/data/Strings.h"
#include "server/facebook/FacebookActions.h"

GameServerAccount::GameServerAccount(std::string userTag, std::string token, std::string session)
    : UserTag(std::move(userTag)), Token(std::move(token))
{
    if (!session.empty())
        SetLinked(std::move(session));
}

void GameServerAccount::SetLinked(std::string session)
{
    Session = std::move(session);
    LinkingState = AccountLinkingState::Linked;
}

bool GameServerAccount::IsAuthorized(GameServerAuthType authType) const
{
    switch (authType) {
    case GameServerAuthType::Facebook: return FacebookActions::IsFacebookLoggedIn();
    case GameServerAuthType::Bearer: return !Token.empty();
    case GameServerAuthType::Session: return !Session.empty();
    // Device has no credentials here: it is never authorised and its string is empty.
    case GameServerAuthType::Device: break;
    }
    return false;
}

// Only the Facebook case tests for a login; with an empty token or session the others return the
// bare prefix. A session of "abc" gives "Session abc".
std::string GameServerAccount::GetAuthorizationString(GameServerAuthType authType) const
{
    switch (authType) {
    case GameServerAuthType::Facebook:
        return IsAuthorized(authType) ? fmt::format("Facebook {};{}", engine::Trim(FacebookActions::AccessToken()),
                                                    FacebookActions::GetUserId())
                                      : "";
    case GameServerAuthType::Bearer: return "Bearer " + Token;
    case GameServerAuthType::Session: return "Session " + Session;
    case GameServerAuthType::Device: break;
    }
    return {};
}
