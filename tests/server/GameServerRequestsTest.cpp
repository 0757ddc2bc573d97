/*
 * Calls the client's feature methods and compares the JSON that reaches a loopback server with the
 * expected bodies, then checks how the client reads answers to purchase and state checks. The
 * constructor serves a catch-all answer and gives the account a session by hand, so a test starts
 * with a session but has to bring the client online itself where that matters. A route served
 * later for one path takes the place of the catch-all there.
 */
#include "content/localization/Language.h"
#include "engine/scene/Time.h"
#include "gametool/LocalServer.h"
#include "platform/DesktopFacebook.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "server/records/FeatureRecords.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

/// What the features' requests send, against a server that says yes to everything.
class GameServerRequestsTest : public PlayerTest {
protected:
    GameServerRequestsTest()
    {
        // The answer is in place before the client is pointed at the server, so none of the
        // client's own requests can arrive without one.
        server.Serve("*", R"({"status":"ok","data":{}})");
        gametool::LocalServer::Use(server.Url());
        RunFrames(5);
        // The catch-all's answers carry no session, so the account gets one directly, after the
        // frames in which the client's first requests can go out.
        Client().GetAccount()->SetLinked("session");
    }

    static GameServer& Client() { return GameServer::Instance(); }
    /// The bodies that reached the path so far.
    std::vector<Json> Sent(const std::string& path)
    {
        // Requests leave over the following frames, so a few are run before the record is read.
        // This also gives a request that should not be sent the time to show up.
        RunFrames(5);
        std::vector<Json> bodies;
        for (const LoopbackServer::Request& request : server.Requests("/v2/" + path))
            bodies.push_back(Json::Parse(request.body));
        return bodies;
    }

    LoopbackServer server;
};

TEST_F(GameServerRequestsTest, TheSessionGateHoldsBackOnlyTheSessionZero)
{
    const Reply ignore;
    // "0" makes the trigger return false and sends nothing, while "s1" and the empty session each
    // send one request of both kinds. That gives the two bodies per path expected below.
    for (const char* session : {"0", "s1", ""}) {
        Client().GetAccount()->Session = session;
        EXPECT_EQ(Client().CommonRemoteTrigger(RemoteTriggerType::CheckStarTour, ignore, "friend"),
                  std::string(session) != "0")
            << session;
        Client().RequestPersonalRankList(ignore, ListType::Friends);
    }
    const std::vector<Json> triggers = Sent("social.remotetrigger");
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0],
              Json::Object({{"triggertype", 3}, {"myusertag", Client().GetUserTag()}, {"someoneusertag", "friend"}}));
    EXPECT_EQ(Sent("social.personalrank").size(), 2u);
}

TEST_F(GameServerRequestsTest, BodiesKeepTheServersSpellings)
{
    const Reply ignore;
    Client().RequestClanRankList(ignore, 7, ListType::ClanRankMonthGlobal);
    Client().RequestClanMemberList("C1", ignore, ListType::ClanMember);
    Client().RequestPersonalRankList(ignore, ListType::PersonalRankWeekGlobal);
    Client().FollowSomeone("", "follow", ignore);
    Client().PostSendOrRequestLife({"a", "b"}, false, ignore);
    Client().GetEvents(ignore);
    Client().ScheduleFBNotification("daily", 0);
    // Mail waits until the client is online.
    EXPECT_TRUE(Sent("mails.sendorrequestlife").empty());
    // The ok to this check puts the client online, after which the same mail call goes through.
    Client().CheckServer();
    ASSERT_TRUE(RunUntil([] { return Client().IsOnline(); }, 5));
    Client().PostSendOrRequestLife({"a", "b"}, false, ignore);

    // The key is listType here but listtype in the next two bodies, and the enumerators travel as
    // the numbers 2, 9 and 7. Making the spelling uniform in the client would fail here.
    EXPECT_EQ(Sent("social.requestclanranklist").at(0), Json::Object({{"listType", 2}, {"countrycode", 7}}));
    EXPECT_EQ(Sent("social.requestclanmemberlist").at(0), Json::Object({{"clantorequesttag", "C1"}, {"listtype", 9}}));
    EXPECT_EQ(Sent("social.personalrank").at(0), Json::Object({{"listtype", 7}}));
    // The follow request above had an empty tag, and such a call sends nothing.
    EXPECT_TRUE(Sent("social.followsomeone").empty());
    EXPECT_EQ(Sent("mails.sendorrequestlife").at(0), Json::Object({{"from", Client().GetUserTag()},
                                                                   {"to", Json::Array({"a", "b"})},
                                                                   {"socialref", "friendlist"},
                                                                   {"attachments", "life@;1"},
                                                                   {"msgtype", 0}}));
    // A delay of 0 leaves the timeout out of the body altogether; the next test shows that 30 is
    // sent as a number.
    EXPECT_EQ(Sent("notifications.enqueue").at(0), Json::Object({{"template", "daily"}}));
    const LoopbackServer::Request events = server.Requests("/v2/events.list").at(0);
    EXPECT_EQ(events.body, "{}");
    // The body equals the one that the transport fills in for a request without any. The signature
    // shows that this one was passed by the caller.
    EXPECT_TRUE(events.Header("X-Signature"));
}

TEST_F(GameServerRequestsTest, ANotificationNeedsASessionOrFacebook)
{
    // An empty session gets past the gate for remote triggers, but it is not enough for a
    // notification.
    Client().GetAccount()->Session.clear();
    Client().ScheduleFBNotification("daily", 30);
    EXPECT_TRUE(Sent("notifications.enqueue").empty());
    platform::Facebook::Use<platform::DesktopFacebook>().playerId = "77";
    platform::Facebook::Current().LogIn({}, [](const platform::FacebookResult&) {});
    // The desktop login completes only after its dialog time, so the loop has to run before the
    // second try.
    RunSeconds(2);
    Client().ScheduleFBNotification("daily", 30);
    ASSERT_EQ(Sent("notifications.enqueue").size(), 1u);
    EXPECT_EQ(Sent("notifications.enqueue")[0]["timeout"], Json(30));
    // With no session to send, the request is authorised by the Facebook token and the player's
    // id, joined by a semicolon.
    EXPECT_EQ(server.Requests("/v2/notifications.enqueue")[0].Header("Authorization"),
              "Facebook " + platform::DesktopFacebook::TokenFor("77") + ";77");
}

TEST_F(GameServerRequestsTest, APurchaseCheckTellsTheServersCodeOrAFailure)
{
    // Code 0 depends on the data: with an object it is SuccessTest, without one it is Failed. Only
    // a whole number counts as a code, so null, "0", 0.5 and [0] must not be read as 0, which
    // would turn them into a SuccessTest. An error status outweighs even code 200.
    const struct {
        std::string answer;
        ValidationResult result;
    } cases[] = {
        {R"({"status":"ok","code":200,"data":{}})", ValidationResult::Success},
        {R"({"status":"ok","code":4,"data":{}})", ValidationResult::KelpServerFailed},
        {R"({"status":"ok","code":7,"data":{}})", ValidationResult::WWWError},
        {R"({"status":"ok","code":-1,"data":{}})", ValidationResult::WWWError},
        {R"({"status":"ok","code":0})", ValidationResult::Failed},
        {R"({"status":"ok","code":0,"data":{}})", ValidationResult::SuccessTest},
        // Without a code the check has not told how it went.
        {R"({"status":"ok","data":{"nothing":1}})", ValidationResult::WWWError},
        {R"({"status":"ok","data":{"orderId":"GPA.1","productID":"coins"}})", ValidationResult::WWWError},
        {R"({"status":"ok","code":null,"data":{}})", ValidationResult::WWWError},
        {R"({"status":"ok","code":"0","data":{}})", ValidationResult::WWWError},
        {R"({"status":"ok","code":0.5,"data":{}})", ValidationResult::WWWError},
        {R"({"status":"ok","code":[0],"data":{}})", ValidationResult::WWWError},
        {R"({"status":"error","code":200,"data":{}})", ValidationResult::WWWError},
        {"", ValidationResult::WWWError},
    };
    for (const auto& [answer, expected] : cases) {
        server.Serve("/v2/iap.varify", answer);
        // The result is new on each turn, so the outcome of an earlier row cannot end the wait for
        // this one.
        std::optional<ValidationResult> result;
        Client().ValidatePurchase(Json::Object({{"sku", "coins"}}), [&](ValidationResult got) { result = got; });
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 5)) << answer;
        EXPECT_EQ(*result, expected) << answer;
    }
}

TEST_F(GameServerRequestsTest, EveryStateCheckAnswerSchedulesTheNextAndOnlyOkIsOnline)
{
    const std::pair<const char*, bool> cases[] = {{R"({"status":"ok","data":{"ts":0}})", true},
                                                  {"", false},
                                                  {"<html>", false},
                                                  {R"({"status":"tokenexpire"})", false}};
    for (const auto& [answer, online] : cases) {
        server.Serve("/v2/state.check", answer);
        const size_t before = server.Requests("/v2/state.check").size();
        Client().EnableAutoChecker(GameServer::CheckInterval);
        // While a check is under way the next time is so far off that no second check can start.
        // The wait below ends when the answer has set a real time.
        EXPECT_GT(Client().NextCheckTime(), 1e30) << answer;
        ASSERT_TRUE(RunUntil([&] { return Client().NextCheckTime() < 1e30; }, 5)) << answer;
        EXPECT_EQ(server.Requests("/v2/state.check").size(), before + 1);
        EXPECT_NEAR(Client().NextCheckTime() - Time::UnscaledNow(), GameServer::CheckInterval, 1) << answer;
        // The first row puts the client online, so the second also shows that a failed check takes
        // it offline again.
        EXPECT_EQ(Client().IsOnline(), online) << answer;
    }
}

TEST_F(GameServerRequestsTest, ANickWithoutACountryIsSentWithTheUnknownOne)
{
    Client().SaveUserNick("Robin Ashby", Reply());
    // The country key is present although the call named none, so the server need not handle its
    // absence.
    EXPECT_EQ(Sent("social.saveusernick").at(0)["country"], ToJson(Language::ISOCountryCode::XX));
}

} // namespace
