// Back-office events on their way out: the record the server gets, the phone's own service, refusals, and the
// queue's uploads in batches.

#include "analytics/AnalyticsController.h"
#include "analytics/backoffice/CustomParams.h"
#include "analytics/backoffice/KelpGamesBackOffice.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "content/ResourceManager.h"
#include "core/KelpConstants.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "platform/MobileAnalytics.h"
#include "player/save/StringCipher.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"
#include "support/LoopbackServer.h"

#include <set>

using engine::Json;
using KelpGamesBackOfficeSDK::CustomParams;
using KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem;

namespace {

constexpr char Upload[] = "/v2/analytics.upload";
// The levelStat event, sent with true as its third argument, is expected here and not at Upload.
constexpr char TestUpload[] = "/test/v2/analytics.upload";

// Runs the real upload path against a loopback server, with a logged-in account, a device whose
// network can be switched off and a recorder for the phone's own analytics.
class BackOfficeUploadTest : public EngineTest {
protected:
    BackOfficeUploadTest()
        : device(platform::Device::Use<FakeDevice>()),
          mobile(platform::MobileAnalytics::Use<platform::DesktopMobileAnalytics>())
    {
        // Each path answers "ok" until a test sets its own answer for one. This comes before
        // LocalServer::Use, so the first request already finds an answer.
        server.Serve("*", R"({"status":"ok","data":{}})");
        gametool::LocalServer::Use(server.Url());
        facade = AnalyticsController::CreateInstance(true);
        system = facade->Owner()->AddComponent<KelpGamesBackofficeAnalyticsSystem>();
        RunFrames(5);
        // The account is linked before CheckServer, and the wait that follows makes sure a test
        // starts online. Events that should be sent at once would otherwise wait in the queue.
        GameServer::Instance().GetAccount()->SetLinked("session");
        GameServer::Instance().CheckServer();
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 5));
        // Drops what start-up and login may have mirrored, so tests can count from zero.
        mobile.events.clear();
    }

    // Returns everything the path has received since the fixture began, not just what is new, so
    // the counts in a test add up. The frames give requests under way time to arrive.
    std::vector<Json> Received(const std::string& path)
    {
        RunFrames(5);
        std::vector<Json> records;
        for (const LoopbackServer::Request& request : server.Requests(path))
            records.push_back(Json::Parse(request.body));
        return records;
    }

    // Makes an event recognisable on the server: Numbered(3) arrives with the longmap "n:3".
    static std::shared_ptr<CustomParams> Numbered(int n)
    {
        auto bag = std::make_shared<CustomParams>();
        bag->PutInt("n", n);
        return bag;
    }

    FakeDevice& device;
    platform::DesktopMobileAnalytics& mobile;
    LoopbackServer server;
    // Tests that act out a restart destroy this object and assign a new one.
    Ref<AnalyticsController> facade;
    Ref<KelpGamesBackofficeAnalyticsSystem> system;
};

TEST_F(BackOfficeUploadTest, TheRecordCarriesTheMapsAsTextsAndOnlyOtherEventsAreMirrored)
{
    auto setup = std::make_shared<CustomParams>();
    setup->PutString("usertag", "A7");
    setup->PutInt("steps_lim", 25);
    setup->PutInt("level_id", 12);
    // A whole real is expected as "x_booster_speed:1", without decimals, yet still in doublemap.
    setup->PutDouble("x_booster_speed", 1);
    system->CustomEvent("level_setup", setup);
    auto coins = std::make_shared<CustomParams>();
    coins->PutInt("coins_spent", -1);
    coins->PutDouble("share", 0.5);
    // A text without a value keeps its key and is sent as "item_id:".
    coins->PutString("item_id", std::nullopt);
    system->CustomEvent("coins_spent", coins);
    system->CustomEvent("levelStat", Numbered(1), true);

    std::vector<Json> records = Received(Upload);
    ASSERT_EQ(records.size(), 2u);
    // Requests under way together may arrive in either order.
    if (records[0]["eventname"].AsString() != "level_setup")
        std::swap(records[0], records[1]);
    const int bundle = ResourceManager::GetGeneralSettings()->MajorBundleVersionInt();
    // Comparing the whole dump also catches a field that should not be there, which checks of
    // single fields would miss.
    EXPECT_EQ(records[0].Dump(), Json::Object({{"eventname", "level_setup"},
                                               {"stringmap", "usertag:A7"},
                                               {"longmap", "steps_lim:25,level_id:12"},
                                               {"doublemap", "x_booster_speed:1"},
                                               {"bundleversion", bundle},
                                               {"variant", 0}})
                                     .Dump());
    EXPECT_EQ(records[1]["longmap"].AsString(), "coins_spent:-1");
    EXPECT_EQ(records[1]["doublemap"].AsString(), "share:0.5");
    EXPECT_EQ(records[1]["stringmap"].AsString(), "item_id:");
    ASSERT_EQ(Received(TestUpload).size(), 1u) << "statistics go to the test address";

    ASSERT_EQ(mobile.events.size(), 1u) << "level records and statistics are not mirrored";
    EXPECT_EQ(mobile.events[0].name, "coins_spent");
    ASSERT_EQ(mobile.events[0].parameters.size(), 3u);
    EXPECT_EQ(mobile.events[0].parameters[0].name, "share") << "reals, then integers, then texts";
    // The value's own type is named so that the empty string is converted to it and both sides
    // compare as the same type.
    EXPECT_EQ(mobile.events[0].parameters[2].value, decltype(mobile.events[0].parameters[2].value)(std::string()));
}

TEST_F(BackOfficeUploadTest, ARefusedEventWaitsAndAnExpiredSessionLogsInAgain)
{
    struct Case {
        const char* answer;
        int status;
        bool reLogin;
    };
    for (const auto& [answer, status, reLogin] : {
             // A refusal can come from the body or from the status: an error under 200 and an "ok"
             // under 500 both leave the event waiting. Only "tokenexpire" must also cause a new
             // login.
             Case{R"({"status":"error","code":1})", 200, false},
             Case{R"({"status":"ok"})", 500, false},
             Case{R"({"status":"tokenexpire"})", 200, true},
         }) {
        SCOPED_TRACE(answer);
        server.Serve(Upload, answer, status);
        // The server's list already holds earlier logins, so the check below looks for growth
        // rather than for a fixed number.
        const size_t logins = server.Requests("/v2/link.login").size();
        system->CustomEvent("reward", Numbered(status));
        RunFrames(10);
        ASSERT_FALSE(AnalyticsController::Waiting().empty());
        // The newest waiting event carries this case's status as its number, which tells it from
        // events left by earlier cases.
        EXPECT_EQ(AnalyticsController::Waiting().back().InfoParas->GetInt("n"), status);
        RunSeconds(2);
        EXPECT_EQ(server.Requests("/v2/link.login").size() > logins, reLogin);
        // The expired session may have taken the game offline, so it is brought back before
        // anything else runs.
        GameServer::Instance().CheckServer();
        RunUntil([] { return GameServer::Instance().IsOnline(); }, 5);
    }
}

TEST_F(BackOfficeUploadTest, TheQueueLeavesInBatchesOfFiveThenRests)
{
    // Twelve events make batches of 5, 5 and 2.
    for (int i = 0; i < 12; ++i)
        AnalyticsController::EnterOfflineData("queued", Numbered(i), false);
    AnalyticsController::UploadEventInfo();
    EXPECT_EQ(Received(Upload).size(), 5u);
    // Just over the longest pause of 7 seconds. With short pauses of, say, 3 and 3 seconds the
    // third batch has left as well, so the check asks for at least 10 and not for exactly 10.
    RunSeconds(7.1);
    EXPECT_GE(Received(Upload).size(), 10u) << "a full batch is followed within 3 to 7 seconds";
    RunSeconds(7.1);
    const std::vector<Json> all = Received(Upload);
    ASSERT_EQ(all.size(), 12u);
    // Twelve records with twelve different numbers mean that none was lost and none was sent
    // twice.
    std::set<std::string> numbers;
    for (const Json& record : all)
        numbers.insert(record["longmap"].AsString());
    EXPECT_EQ(numbers.size(), 12u) << "each once";
    EXPECT_TRUE(AnalyticsController::Waiting().empty());

    // A short batch waits for the next beat.
    AnalyticsController::EnterOfflineData("later", Numbered(12), false);
    // Entering an event does not send it. The next beat must fall between 250 and 310 seconds from
    // here, so nothing arrives in the first wait and one record does in the second.
    RunSeconds(250);
    EXPECT_EQ(Received(Upload).size(), 12u);
    RunSeconds(60);
    EXPECT_EQ(Received(Upload).size(), 13u);
}

TEST_F(BackOfficeUploadTest, WithoutANetworkEventsWaitInTheFile)
{
    device.online = false;
    system->CustomEvent("shop", Numbered(1));
    // Even a forced upload must neither send nor drop the event while the device is offline.
    AnalyticsController::UploadEventInfoForce();
    RunFrames(2);
    EXPECT_TRUE(Received(Upload).empty());
    ASSERT_EQ(AnalyticsController::Waiting().size(), 1u);
    // Writes may still be pending, so they are forced out before the file is looked for.
    engine::FileWriter::Flush();
    EXPECT_TRUE(engine::Files::Exists(AnalyticsController::OfflineFilePath()));

    device.online = true;
    AnalyticsController::UploadEventInfoForce();
    EXPECT_EQ(Received(Upload).size(), 1u);
    EXPECT_TRUE(AnalyticsController::Waiting().empty());
}

TEST_F(BackOfficeUploadTest, AnEventUnderWayIsNotLostWhenTheRunEnds)
{
    // The answer is held back until Resume, so the event has been sent but not confirmed when the
    // controller is destroyed.
    server.Route(Upload, LoopbackServer::Response{.body = R"({"status":"ok"})", .stallAfter = 0});
    system->CustomEvent("shop", Numbered(3));
    RunFrames(3);
    engine::DestroyImmediately(facade->Owner());

    // A new controller plays the next run. It can know the event only from what the old one
    // stored, and without an answer the event must still be waiting.
    facade = AnalyticsController::CreateInstance(true);
    RunFrames(2);
    ASSERT_EQ(AnalyticsController::Waiting().size(), 1u);
    EXPECT_EQ(AnalyticsController::Waiting()[0].InfoParas->GetInt("n"), 3);
    server.Resume();
}

TEST_F(BackOfficeUploadTest, ABatchThatLeavesTheQueueStaysInTheFileUntilAnswered)
{
    // No answer arrives during this test, so no event counts as delivered.
    server.Route(Upload, LoopbackServer::Response{.body = R"({"status":"ok"})", .stallAfter = 0});
    for (int i = 0; i < 7; ++i)
        AnalyticsController::EnterOfflineData("queued", Numbered(i), false);
    RunFrames(1);
    // Takes a batch of five out of the seven. If the file were rewritten with just the two left in
    // memory, a kill at this point would lose five events.
    AnalyticsController::UploadEventInfoForce();
    // A run killed before the frame ends finds all seven in the file.
    engine::FileWriter::Flush();
    // A missing file reads as empty text. The content is encrypted, so it is decrypted with the
    // deployment's PPCake before parsing.
    const std::string bytes = engine::Files::Read(AnalyticsController::OfflineFilePath()).value_or("");
    const Json file = Json::Parse(StringCipher::Decrypt(bytes, KelpConstants::Deployment().PPCake));
    // A set, so an event stored twice can't make up for one that is missing.
    std::set<std::string> numbers;
    for (const Json& event : file["data"].Items())
        numbers.insert(event["InfoParas"]["strMapLong"].AsString());
    EXPECT_EQ(numbers.size(), 7u);
    server.Resume();
}

TEST_F(BackOfficeUploadTest, AnotherAccountsEventsWaitForItsOwnSession)
{
    GameServerAccount& account = *GameServer::Instance().GetAccount();
    // Collects the numbers of the "queued" events received so far. Events with other names are
    // skipped, as the system may send its own.
    const auto sent = [&] {
        std::set<std::string> numbers;
        for (const Json& record : Received(Upload))
            if (record["eventname"].AsString() == "queued")
                numbers.insert(record["longmap"].AsString());
        return numbers;
    };
    // An event belongs to the UserTag that is current when it is entered, so the first is owned by
    // A1 and the second by B2.
    account.UserTag = "A1";
    AnalyticsController::EnterOfflineData("queued", Numbered(1), false);
    account.UserTag = "B2";
    AnalyticsController::EnterOfflineData("queued", Numbered(2), false);
    AnalyticsController::UploadEventInfoForce();
    // B2 is current during the upload, so n:2 leaves and n:1 stays in the queue.
    EXPECT_EQ(sent(), (std::set<std::string>{"n:2"}));
    ASSERT_EQ(AnalyticsController::Waiting().size(), 1u);

    // The owner is kept in the file.
    engine::DestroyImmediately(facade->Owner());
    facade = AnalyticsController::CreateInstance(true);
    // The system was a component of the destroyed owner, so it has to be added again.
    system = facade->Owner()->AddComponent<KelpGamesBackofficeAnalyticsSystem>();
    RunFrames(2);
    ASSERT_EQ(AnalyticsController::Waiting().size(), 1u);
    EXPECT_EQ(AnalyticsController::Waiting()[0].owner, "A1");
    AnalyticsController::UploadEventInfoForce();
    // Still B2 after the restart, so the forced upload adds nothing to what was sent before.
    EXPECT_EQ(sent(), (std::set<std::string>{"n:2"}));

    // With the owner's tag back, the same call releases n:1. The expected set still names n:2,
    // because the server keeps the earlier request.
    account.UserTag = "A1";
    AnalyticsController::UploadEventInfoForce();
    EXPECT_EQ(sent(), (std::set<std::string>{"n:1", "n:2"}));
    EXPECT_TRUE(AnalyticsController::Waiting().empty());
}

} // namespace
