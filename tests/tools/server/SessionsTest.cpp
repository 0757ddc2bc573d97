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

TEST_F(SessionsTest, ACrowdOfAccountsEndsTheOldestSessionsBeyondTheBound)
{
    Accounts accounts(database, 1h, "key");
    const std::string first = accounts.OpenSession(1), second = accounts.OpenSession(2);
    // Accounts that a client made for nothing but their sessions; they need no rows to hold one.
    for (AccountId account = 3; account < static_cast<AccountId>(Accounts::MostSessions) + 2; ++account)
        accounts.OpenSession(account);
    const std::string newest = accounts.OpenSession(Accounts::MostSessions + 2);

    EXPECT_FALSE(accounts.ByAuthorization("Session " + first)) << "the oldest ended";
    EXPECT_FALSE(accounts.ByAuthorization("Session " + second));
    EXPECT_EQ(accounts.ByAuthorization("Session " + newest), static_cast<AccountId>(Accounts::MostSessions) + 2);
}

TEST_F(SessionsTest, AnExpiredSessionProvesNothingAndMakesRoom)
{
    Accounts accounts(database, 0s, "key");
    const AccountId player = accounts.Create();
    const std::string expired = accounts.OpenSession(player);
    EXPECT_FALSE(accounts.ByAuthorization("Session " + expired));
    for (size_t i = 0; i < 2 * Accounts::MostSessionsOfAnAccount; ++i)
        EXPECT_FALSE(accounts.ByAuthorization("Session " + accounts.OpenSession(player)));
}

} // namespace
