// The sessions that logins open: each proves its account until it ends, and however often and by however many
// accounts a client logs in, the server holds a bounded number of them.

#include "Accounts.h"
#include "engine/base/Folders.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;

class SessionsTest : public EngineTest {
protected:
    Database database{engine::DataFolder() + "/server.db"};
};

TEST_F(SessionsTest, OneAccountLoggingInWithoutEndKeepsOnlyItsNewestSessions)
{
    Accounts accounts(database, 1h, "key");
    const AccountId player = accounts.Create(), other = accounts.Create();
    const std::string otherSession = accounts.OpenSession(other);
    std::vector<std::string> sessions;
    for (int i = 0; i < 100; ++i)
        sessions.push_back(accounts.OpenSession(player));

    for (size_t i = 0; i < sessions.size(); ++i)
        EXPECT_EQ(accounts.ByAuthorization("Session " + sessions[i]).has_value(),
                  i >= sessions.size() - Accounts::MostSessionsOfAnAccount)
            << "session " << i;
    EXPECT_EQ(accounts.ByAuthorization("Session " + sessions.back()), player);
    EXPECT_EQ(accounts.ByAuthorization("Session " + otherSession), other) << "another account's session stays";

    accounts.Remove(player);
    EXPECT_FALSE(accounts.ByAuthorization("Session " + sessions.back()));
    EXPECT_EQ(accounts.ByAuthorization("Session " + otherSession), other);
}

TEST_F(SessionsTest, ACrowdOfAccountsEndsTheSessionsUnusedLongestBeyondTheBound)
{
    Accounts accounts(database, 1h, "key");
    const AccountId player = 1;
    const std::string playing = accounts.OpenSession(player), first = accounts.OpenSession(2),
                      second = accounts.OpenSession(3);
    // Accounts that a client made for nothing but their sessions; they need no rows to hold one. The player plays on
    // meanwhile, which shows their session now and then.
    for (AccountId account = 4; account < static_cast<AccountId>(Accounts::MostSessions) + 3; ++account) {
        accounts.OpenSession(account);
        if (account % 10'000 == 0)
            ASSERT_EQ(accounts.ByAuthorization("Session " + playing), player);
    }
    const std::string newest = accounts.OpenSession(Accounts::MostSessions + 3);

    EXPECT_EQ(accounts.SessionsHeld(), Accounts::MostSessions);
    EXPECT_EQ(accounts.ByAuthorization("Session " + playing), player) << "the player who plays keeps theirs";
    EXPECT_FALSE(accounts.ByAuthorization("Session " + first)) << "the longest unused ended";
    EXPECT_FALSE(accounts.ByAuthorization("Session " + second));
    EXPECT_EQ(accounts.ByAuthorization("Session " + newest), static_cast<AccountId>(Accounts::MostSessions) + 3);
}

TEST_F(SessionsTest, AnAccountsSessionInUseOutlastsItsLaterLogins)
{
    Accounts accounts(database, 1h, "key");
    const AccountId player = accounts.Create();
    const std::string playing = accounts.OpenSession(player), idle = accounts.OpenSession(player);
    for (size_t i = 0; i < 3 * Accounts::MostSessionsOfAnAccount; ++i) {
        accounts.OpenSession(player);
        ASSERT_EQ(accounts.ByAuthorization("Session " + playing), player) << "login " << i;
    }
    EXPECT_FALSE(accounts.ByAuthorization("Session " + idle));
    EXPECT_EQ(accounts.SessionsHeld(), Accounts::MostSessionsOfAnAccount);
}

TEST_F(SessionsTest, AnExpiredSessionProvesNothingAndMakesRoom)
{
    Accounts accounts(database, 0s, "key");
    const AccountId player = accounts.Create();
    const std::string expired = accounts.OpenSession(player);
    EXPECT_FALSE(accounts.ByAuthorization("Session " + expired));
    for (size_t i = 0; i < 2 * Accounts::MostSessionsOfAnAccount; ++i)
        EXPECT_FALSE(accounts.ByAuthorization("Session " + accounts.OpenSession(player)));
    // Each login lets the expired ones go, of any account: only the newest is held.
    for (AccountId other = player + 1; other < player + 100; ++other)
        EXPECT_FALSE(accounts.ByAuthorization("Session " + accounts.OpenSession(other)));
    EXPECT_EQ(accounts.SessionsHeld(), 1u);
}

} // namespace
