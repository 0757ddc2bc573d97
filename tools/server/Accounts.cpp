/*
 * Keeps the players' accounts in the database and their open sessions in memory, and finds the
 * account that a login proof belongs to. Tokens, installs and linked identities are rows that
 * outlive the process; sessions are lost when it ends. ByAuthorization takes an authorization
 * header and tries it as a token, a Facebook identity or a session. Secrets are stored and looked
 * up by their digests. Each session is listed in four containers, which OpenSession and EndSession
 * must change together.
 */
#include "Accounts.h"
#include "engine/data/Crypto.h"
#include "engine/data/Strings.h"

#include <ranges>

using namespace engine;
using std::chrono::steady_clock;

namespace {

// 24 random bytes, written as 48 hexadecimal digits.
std::string NewSecret()
{
    return ToHex(SecureRandomBytes(24));
}

// The same secret gives the same digest, with no salt, so a digest can serve as the key of a
// lookup.
std::string Digest(std::string_view secret)
{
    return ToHex(Sha256(secret));
}

/// Short enough to read out, and without characters that look alike.
std::string NewTag()
{
    constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string tag = SecureRandomBytes(9);
    for (char& c : tag)
        c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
    return tag;
}

// For queries that select a column named `account`; a row that was not found becomes no account.
std::optional<AccountId> AccountIn(const Database::Row& row)
{
    return row.IsNull() ? std::nullopt : std::optional(row["account"].AsInt64());
}

} // namespace

Accounts::Accounts(Database& database, std::chrono::seconds sessionLife, std::string facebookKey)
    : database(database), sessionLife(sessionLife), facebookKey(std::move(facebookKey))
{
    database.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, tag TEXT UNIQUE NOT NULL,"
                 " debug INTEGER DEFAULT 0, qa INTEGER DEFAULT 0, designer INTEGER DEFAULT 0)");
    database.Run("CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY,"
                 " account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE)");
    // An install's id is no secret (the install's log and analytics carry it), so it finds an account only with the
    // secret that the install made for itself. Rows of installs noted without one prove nothing.
    database.Run("DROP TABLE IF EXISTS devices");
    database.Run("CREATE TABLE IF NOT EXISTS installs (device TEXT, account INTEGER NOT NULL REFERENCES accounts"
                 " ON DELETE CASCADE, secret TEXT NOT NULL, PRIMARY KEY (device, account))");
    // The key allows one account for each identity of a service, while an account may have several
    // identities.
    database.Run("CREATE TABLE IF NOT EXISTS identities (service TEXT, id TEXT,"
                 " account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (service, id))");
}

// The database chooses the id. AUTOINCREMENT does not give out the id of a deleted account again,
// so a leftover reference cannot come to mean a new player.
AccountId Accounts::Create()
{
    return database.First("INSERT INTO accounts (tag) VALUES (?) RETURNING id", {NewTag()})["id"].AsInt64();
}

void Accounts::Remove(AccountId account)
{
    // The rows that refer to the account are left to ON DELETE CASCADE; sessions are not in the
    // database and are ended by hand.
    database.Run("DELETE FROM accounts WHERE id = ?", {account});
    // EndSession drops the account's entry with its last session, which ends this loop.
    while (ofAccount.contains(account))
        EndSession(byAge.at(ofAccount.at(account).front()));
}

std::string Accounts::TagOf(AccountId account)
{
    return database.First("SELECT tag FROM accounts WHERE id = ?", {account})["tag"].AsString();
}

// An unknown account is no designer either, as the query then finds no row.
bool Accounts::IsDesigner(AccountId account)
{
    return !database.First("SELECT id FROM accounts WHERE id = ? AND designer", {account}).IsNull();
}

// The table keeps only the digest, so the returned token cannot be read from it again; the caller
// has to hand it on.
std::string Accounts::IssueToken(AccountId account)
{
    const std::string token = NewSecret();
    database.Run("INSERT INTO tokens VALUES (?, ?)", {Digest(token), account});
    return token;
}

std::string Accounts::OpenSession(AccountId account)
{
    // One reading of the clock serves both to expire old sessions and to date the new one. As all
    // sessions get the same life, the one opened first expires first, and the first loop can stop
    // at the first that is still valid.
    const auto now = steady_clock::now();
    // Those that have expired go, the oldest first; beyond the bounds the one that went unused longest ends, so that
    // neither one client that logs in without end nor a crowd of accounts makes the sessions grow without end, and
    // a player who is playing keeps theirs.
    while (!byAge.empty() && byAge.begin()->second->second.end <= now)
        EndSession(byAge.begin()->second);
    while (sessions.size() >= MostSessions)
        EndSession(byUse.begin()->second);
    if (const auto own = ofAccount.find(account);
        own != ofAccount.end() && own->second.size() >= MostSessionsOfAnAccount) {
        // The account's list is in order of opening, not of use, so the least `used` is searched
        // for among its sessions.
        const auto unused =
            std::ranges::min(own->second | std::views::transform([&](std::uint64_t each) { return byAge.at(each); }),
                             {}, [](Sessions::iterator each) { return each->second.used; });
        EndSession(unused);
    }
    std::string session;
    // Tries new secrets until one has a digest not yet in the map. The counters are passed as +1
    // and raised only after success, so the numbers in the session equal its keys in `byAge` and
    // `byUse`.
    Sessions::iterator made;
    for (bool fresh = false; !fresh;)
        std::tie(made, fresh) =
            sessions.try_emplace(Digest(session = NewSecret()), account, now + sessionLife, opened + 1, uses + 1);
    byAge.emplace(++opened, made);
    byUse.emplace(++uses, made);
    ofAccount[account].push_back(opened);
    return session;
}

// Takes the session out of the lists before `sessions`, since its fields hold the keys under which
// the lists know it. The iterator comes by value, so a caller may pass one read from an entry that
// is erased here.
void Accounts::EndSession(Sessions::iterator session)
{
    auto own = ofAccount.find(session->second.account);
    std::erase(own->second, session->second.opened);
    if (own->second.empty())
        ofAccount.erase(own);
    byAge.erase(session->second.opened);
    byUse.erase(session->second.used);
    sessions.erase(session);
}

std::optional<AccountId> Accounts::ByToken(const std::string& token)
{
    // A row that names an account which is gone (written without the database's checks) proves none.
    return AccountIn(database.First(
        "SELECT account FROM tokens JOIN accounts ON accounts.id = account WHERE digest = ?", {Digest(token)}));
}

// An install may be noted for several accounts; noting the same pair again replaces its secret.
// Without an id or a secret nothing is stored.
void Accounts::NoteDevice(AccountId account, const std::string& deviceId, const std::string& deviceSecret)
{
    if (!deviceId.empty() && !deviceSecret.empty())
        database.Run("REPLACE INTO installs VALUES (?, ?, ?)", {Digest(deviceId), account, Digest(deviceSecret)});
}

std::optional<AccountId> Accounts::ByDevice(const std::string& userTag, const std::string& deviceId,
                                            const std::string& deviceSecret)
{
    // An empty part proves nothing, so the database is not asked.
    if (userTag.empty() || deviceId.empty() || deviceSecret.empty())
        return {};
    const auto row = database.First("SELECT account, secret FROM installs JOIN accounts ON accounts.id = account"
                                    " WHERE device = ? AND tag = ?",
                                    {Digest(deviceId), userTag});
    // The id and tag only find the row; the secret decides.
    if (row.IsNull() || !SecretsEqual(row["secret"].AsString(), Digest(deviceSecret)))
        return {};
    return row["account"].AsInt64();
}

// Expects a scheme, one space and the proof. An unknown scheme, a wrong proof and an expired
// session all give no account.
std::optional<AccountId> Accounts::ByAuthorization(std::string_view header)
{
    const size_t space = header.find(' ');
    if (space == header.npos)
        return {};
    const std::string_view scheme = header.substr(0, space);
    const std::string proof(header.substr(space + 1));

    if (scheme == "Bearer")
        return ByToken(proof);
    if (scheme == "Facebook") {
        // The proof is a token, ";" and the id once more. The id that the token's signature
        // vouches for must equal the one at the end; without a ";" the second check fails.
        const std::string id = FacebookIdOf(proof.substr(0, proof.find(';')));
        return !id.empty() && proof.ends_with(";" + id) ? ByIdentity("facebook", id) : std::nullopt;
    }
    const auto session = sessions.find(Digest(proof));
    if (scheme != "Session" || session == sessions.end() || session->second.end <= steady_clock::now())
        return {};
    // Moves the session to the end of `byUse` under a new number, so it is the last to go when
    // there are too many. Its end stays as it was: use does not prolong a session.
    byUse.erase(session->second.used);
    byUse.emplace(session->second.used = ++uses, session);
    return session->second.account;
}

std::optional<AccountId> Accounts::ByIdentity(const std::string& service, const std::string& id)
{
    return AccountIn(database.First("SELECT account FROM identities JOIN accounts ON accounts.id = account"
                                    " WHERE service = ? AND identities.id = ?",
                                    {service, id}));
}

// An identity already linked to another account moves to this one.
void Accounts::Link(AccountId account, const std::string& service, const std::string& id)
{
    database.Run("REPLACE INTO identities VALUES (?, ?, ?)", {service, id, account});
}

std::string Accounts::FacebookIdOf(const std::string& token) const
{
    // "desktop.", the id, "." and the signature of the id, as the desktop Facebook makes them.
    constexpr std::string_view prefix = "desktop.";
    const size_t dot = token.rfind('.');
    // The dot must lie beyond the prefix of 8 characters, so an empty id is refused. In
    // "desktop.42.ab" the last dot is at 10 and the id is the 2 characters from 8 on, "42".
    // Searching from the end lets an id contain dots itself.
    if (!token.starts_with(prefix) || dot <= prefix.size())
        return {};
    const std::string id = token.substr(prefix.size(), dot - prefix.size());
    return SecretsEqual(token.substr(dot + 1), ToHex(HmacSha1("facebook|" + id, facebookKey))) ? id : std::string();
}
