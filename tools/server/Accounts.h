#pragma once

#include "Database.h"

#include <chrono>
#include <map>
#include <vector>

using AccountId = std::int64_t;

/// Who the players are and how they prove it. Only digests of their secrets are stored, and sessions end with the
/// process.
class Accounts {
public:
    /// Sessions that one account holds at most: a login opens one, and beyond these the account's
    /// one that went unused longest ends. A player
    /// plays on a few devices; a client that logs in again and again needs no more.
    static constexpr size_t MostSessionsOfAnAccount = 16;
    /// Sessions held at most, of all accounts (each takes about 300 bytes): beyond these the one that went unused
    /// longest ends, and its game logs in again, as it does when a session expires.
    static constexpr size_t MostSessions = 200'000;

    /// `facebookKey` is the key that the desktop Facebook signs its access tokens with.
    Accounts(Database& database, std::chrono::seconds sessionLife, std::string facebookKey);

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
    /// Remembers that the install with this device id, which holds this secret of its own, has logged in to the
    /// account. A later login of the install replaces the secret.
    void NoteDevice(AccountId account, const std::string& deviceId, const std::string& deviceSecret);
    /// The account of the user tag, when the install with this device id has logged in to it before and shows the
    /// same secret: a player whose game token was lost comes back to their account so. The device id alone is known
    /// to others, and finds nothing.
    std::optional<AccountId> ByDevice(const std::string& userTag, const std::string& deviceId,
                                      const std::string& deviceSecret);
    /// The account that the value of an "Authorization" header proves. A session that proves one counts as used.
    std::optional<AccountId> ByAuthorization(std::string_view header);
    /// The sessions held, also those that have expired and are not yet let go.
    size_t SessionsHeld() const { return sessions.size(); }

    // An identity on another service. Only Facebook's can be checked: a login names the platform's game-service ids
    // without any proof.

    std::optional<AccountId> ByIdentity(const std::string& service, const std::string& id);
    /// Takes the identity away from the account that had it.
    void Link(AccountId account, const std::string& service, const std::string& id);
    /// The player whom Facebook gave that access token; empty for a token that Facebook did not give.
    std::string FacebookIdOf(const std::string& token) const;

private:
    struct Session {
        AccountId account;
        std::chrono::steady_clock::time_point end;
        /// When it was opened, in the order of all: as every session lives as long, also the order of their ends.
        std::uint64_t opened;
        /// When it was last opened or shown, in the order of all.
        std::uint64_t used;
    };
    using Sessions = std::map<std::string, Session>;

    void EndSession(Sessions::iterator session);

    Database& database;
    std::chrono::seconds sessionLife;
    std::string facebookKey;
    /// By the digest of the session's secret.
    Sessions sessions;
    /// The sessions in the order in which they were opened, the oldest first, in that of their last use, the longest
    /// unused first, and each account's apart.
    std::map<std::uint64_t, Sessions::iterator> byAge, byUse;
    std::map<AccountId, std::vector<std::uint64_t>> ofAccount;
    std::uint64_t opened = 0, uses = 0;
};
