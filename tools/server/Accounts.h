#pragma once

#include "Database.h"

#include <chrono>

using AccountId = std::int64_t;

/// Who the players are and how they prove it. Only digests of their secrets are stored, and sessions end with the
/// process.
class Accounts {
public:
    Accounts(Database& database, std::chrono::seconds sessionLife);

    AccountId Create();
    /// With all that other topics keep under it.
    void Remove(AccountId account);
    std::string TagOf(AccountId account);
    /// Set by hand in the database: the account may change levels for everybody.
    bool IsDesigner(AccountId account);

    /// A new long-lived token; earlier ones, on other devices, stay good.
    std::string IssueToken(AccountId account);
    std::string OpenSession(AccountId account);
    std::optional<AccountId> ByToken(const std::string& token);
    /// The account that the value of an "Authorization" header proves.
    std::optional<AccountId> ByAuthorization(std::string_view header);

    // An identity on another service: "facebook", "gplay" or "gamecenter".

    std::optional<AccountId> ByIdentity(const std::string& service, const std::string& id);
    /// Takes the identity away from the account that had it.
    void Link(AccountId account, const std::string& service, const std::string& id);
    /// There is no Facebook to ask, so a token stands for the id that it first logged in with.
    void NoteFacebookToken(const std::string& token, const std::string& id);
    /// Empty for a token that has not been seen.
    std::string FacebookIdOf(const std::string& token);

private:
    struct Session {
        AccountId account;
        std::chrono::steady_clock::time_point end;
    };

    Database& database;
    std::chrono::seconds sessionLife;
    std::map<std::string, Session> sessions;
};
