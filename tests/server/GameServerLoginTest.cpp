#include "engine/scene/Time.h"
#include "gametool/LocalServer.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

/// The client's login against a server whose answers the test chooses.
class GameServerLoginTest : public PlayerTest {
protected:
    GameServerLoginTest() { gametool::LocalServer::Use(server.Url()); }

    static GameServer& Client() { return GameServer::Instance(); }
    size_t Logins() const { return server.Requests("/v2/link.login").size(); }
    void Answer(const std::string& token, const std::string& session)
    {
        server.Serve(
            "/v2/link.login",
            fmt::format(R"({{"status":"ok","data":{{"usertag":"TAG","token":"{}","session":"{}"}}}})", token, session));
    }

    /// The managers' first save has sent the player to log in; waits until the answer is in.
    void Settle()
    {
        ASSERT_TRUE(RunUntil(
            [&] { return Logins() > 0 && Client().GetAccount()->LinkingState != AccountLinkingState::Linking; }, 5));
        RunFrames(10);
    }
    /// Tells whether the completion ran at once.
    static bool LogInAtOnce()
    {
        bool done = false;
        Client().TryLogin([&done] { done = true; });
        return done;
    }

    LoopbackServer server;
};

TEST_F(GameServerLoginTest, FailedLoginsAreRetriedElevenTimesAfterGrowingWaitsAndThenLeftAlone)
{
    // The first login failed, and each of its repetitions fails too.
    server.Serve("/v2/link.login", "", 500);
    ASSERT_TRUE(RunUntil([&] { return Logins() == 1; }, 5));
    std::vector<double> waits;
    double last = Time::UnscaledNow();
    for (size_t attempt = 2; attempt <= 11; ++attempt) {
        ASSERT_TRUE(RunUntil([&] { return Logins() == attempt; }, 120)) << attempt;
        waits.push_back(std::round(Time::UnscaledNow() - last));
        last = Time::UnscaledNow();
    }
    EXPECT_EQ(waits, (std::vector<double>{1, 4, 9, 16, 25, 36, 49, 64, 81, 100}));
    RunSeconds(300);
    EXPECT_EQ(Logins(), 11u);
    EXPECT_EQ(Client().GetAccount()->LinkingState, AccountLinkingState::NotLinked);
    EXPECT_FALSE(Client().IsOnline());

    // The next trigger starts a new chain, from no wait at all.
    Answer("token", "session");
    Client().StartReLogin();
    EXPECT_TRUE(RunUntil([] { return Client().IsOnline(); }, 2));
}

TEST_F(GameServerLoginTest, ASessionRefusedAsSoonAsItIsGivenIsRenewedAfterGrowingWaitsToo)
{
    Answer("token", "session");
    server.Serve("/v2/state.load", R"({"status":"tokenexpire"})");
    server.Serve("/v2/state.check", R"({"status":"tokenexpire"})");
    Client().TryLogin();
    // The first login and renewals after 0, 1, 4, 9, 16 and 25 seconds.
    RunSeconds(60);
    EXPECT_LE(Logins(), 8u);

    // Once a session works, the next renewal comes at once.
    server.Serve("/v2/state.load", R"({"status":"ok","data":{"date":"5","ts":""}})");
    ASSERT_TRUE(RunUntil([] { return Client().GetAccount()->IsSynchronized(); }, 120));
    const size_t logins = Logins();
    Client().StartReLogin();
    EXPECT_TRUE(RunUntil([&] { return Logins() == logins + 1; }, 1));
}

TEST_F(GameServerLoginTest, TriesStartedWhileOneWaitsAddNoLogins)
{
    server.Serve("/v2/link.login", "", 500);
    ASSERT_TRUE(RunUntil([&] { return Logins() == 2; }, 5));
    RunSeconds(0.5);
    // The next try waits 4 seconds; those asked for meanwhile would each log in after a wait of their own.
    for (int i = 0; i < 3; ++i) {
        Client().StartReLogin();
        RunSeconds(1);
    }
    ASSERT_TRUE(RunUntil([&] { return Logins() == 3; }, 5));
    const double third = Time::UnscaledNow();
    ASSERT_TRUE(RunUntil([&] { return Logins() == 4; }, 15));
    EXPECT_NEAR(Time::UnscaledNow() - third, 9, 0.5) << "the chain goes on as one";
}

TEST_F(GameServerLoginTest, AnAnswerWithoutASessionCompletesButLinksNothing)
{
    Answer("token", "");
    Settle();
    EXPECT_EQ(Client().GetAccount()->LinkingState, AccountLinkingState::NotLinked);
    EXPECT_EQ(Client().GetCurrentSessionId(), "UNAUTH");
    EXPECT_FALSE(Client().IsOnline());
}

TEST_F(GameServerLoginTest, ALinkedAccountNeitherLogsInAgainNorAsksForTheSaveOnceSynchronized)
{
    Answer("token", "first");
    server.Serve("/v2/state.load", R"({"status":"ok","data":{"date":"17"}})");
    Settle();
    ASSERT_EQ(Client().GetCurrentSessionId(), "first");
    const size_t loads = server.Requests("/v2/state.load").size();

    EXPECT_TRUE(LogInAtOnce());
    RunFrames(10);
    EXPECT_EQ(Logins(), 1u);

    // A renewed session of the same account changes the session alone.
    Client().GetAccount()->SaveDate = "17";
    Answer("token", "second");
    Client().TryReLoginToRefreshToken({}, {});
    ASSERT_TRUE(RunUntil([] { return Client().GetCurrentSessionId() == "second"; }, 5));
    RunFrames(10);
    EXPECT_EQ(server.Requests("/v2/state.load").size(), loads);
    EXPECT_EQ(Client().GetUserTag(), "TAG");
}

TEST_F(GameServerLoginTest, LinkingAServiceWithoutItsIdSendsNothing)
{
    Answer("token", "session");
    Settle();
    ASSERT_EQ(Client().GetAccount()->LinkingState, AccountLinkingState::Linked);
    Client().LinkService(nullptr, "gplay");
    Client().LinkService(nullptr, "twitter");
    RunFrames(10);
    EXPECT_TRUE(server.Requests("/v2/link.service").empty());
    EXPECT_EQ(Client().GetAccount()->LinkingState, AccountLinkingState::NotLinked);
}

} // namespace
