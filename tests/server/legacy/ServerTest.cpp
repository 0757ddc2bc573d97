/*
 * Runs the older client against a loopback server and checks the requests it sends and how it acts
 * on good, failing and unreadable answers. Each test sets the answer for a path first, then calls
 * the client and lets the game run until the request or its effect shows. The server keeps the
 * requests it received, so counts grow through a test and later waits build on earlier ones.
 */
#include "server/legacy/Server.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Targets.h"
#include "player/StorageController.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "server/screens/UIUpdatePopup.h"
#include "support/LoopbackServer.h"
#include "support/WindowTest.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

/// The older client against a server whose answers the test chooses.
class ServerTest : public WindowTest {
protected:
    // Takes over a client that already exists instead of making a second one. The address is set
    // here, before a test sends its first request.
    ServerTest() : client(Server::HasInstance() ? Server::Instance() : Make<Server>("Server"))
    {
        gametool::LocalServer::Use(server.Url());
        build = ResourceManager::GetGeneralSettings()->GetBuildNumber();
    }

    /// Whether the start-up went on.
    bool CheckVersion(const std::string& answer)
    {
        server.Serve("/v2/versions", answer);
        // The flag is shared because the callback can outlive this call: when the popup holds the
        // start-up back, the client may still run it later, after a local variable would be gone.
        auto continued = std::make_shared<bool>();
        client->CheckVersion([continued] { *continued = true; });
        // Ends on either outcome, the continuation or the popup. A popup left open by an earlier
        // check would end the wait at once, so callers close it first. The extra second lets a
        // late continuation still show.
        RunUntil([&] { return !server.Requests("/v2/versions").empty() && (*continued || Popup()->IsWindowVisible()); },
                 5);
        RunSeconds(1);
        return *continued;
    }
    static Ref<UIUpdatePopup> Popup() { return UIMainController::Instance()->GetWindow<UIUpdatePopup>("UpdatePopup"); }
    static bool Shows(const char* button)
    {
        return !gametool::FindObjects(std::string("UpdatePopup/Panel/Buttons/") + button).empty();
    }
    // Both values go into the JSON as they are, without quotes, so a caller can pass a number, a
    // quoted number or a quoted word. With "12" and "0" the data is
    // {"android":12,"androidLeast":0}.
    std::string Versions(const std::string& newest, const std::string& least) const
    {
        return fmt::format(R"({{"status":"ok","data":{{"android":{},"androidLeast":{}}}}})", newest, least);
    }

    LoopbackServer server;
    Ref<Server> client;
    int build = 0;
};

TEST_F(ServerTest, AnOldBuildIsOfferedAnUpdateAndATooOldOneMustUpdate)
{
    ASSERT_GT(build, 0);
    // For build 100 these are 110 and 105. A least of 105 or of 0 both hold the start and show the
    // popup, also when 110 comes as a string. A newest of 100 or 99 goes on, and so does an answer
    // with no data, with a word for the number or with no JSON, so a useless answer does not lock
    // the player out.
    const std::string newer = std::to_string(build + 10), least = std::to_string(build + 5);
    const struct {
        std::string answer;
        bool continues;
        bool popup;
    } cases[] = {
        {Versions(newer, least), false, true},
        {Versions(newer, "0"), false, true},
        {Versions('"' + newer + '"', "0"), false, true},
        {Versions(std::to_string(build), std::to_string(build)), true, false},
        {Versions(std::to_string(build - 1), "1"), true, false},
        {R"({"status":"ok"})", true, false},
        {Versions(R"("soon")", "0"), true, false},
        {"<html>", true, false},
    };
    for (const auto& [answer, continues, popup] : cases) {
        EXPECT_EQ(CheckVersion(answer), continues) << answer;
        EXPECT_EQ(Popup()->IsWindowVisible(), popup) << answer;
        if (Popup()->IsWindowVisible()) {
            Popup()->CloseWindow();
            RunSeconds(1);
        }
    }
}

TEST_F(ServerTest, TheOptionalUpdateGoesOnWhenPutOffWhileTheForcedOneNeverDoes)
{
    // The least build lies above the running one, which takes Skip away and leaves Exit. The back
    // key must not close the popup either.
    EXPECT_FALSE(CheckVersion(Versions(std::to_string(build + 10), std::to_string(build + 5))));
    EXPECT_FALSE(Shows("Skip"));
    EXPECT_TRUE(Shows("Exit"));
    gametool::Play("back\nwait 1\nexpect window UpdatePopup");

    Popup()->CloseWindow();
    RunSeconds(1);
    // The check is made by hand here because the flag has to be watched beyond the popup: still
    // false while it is open, true once Skip is tapped.
    auto continued = std::make_shared<bool>();
    server.Serve("/v2/versions", Versions(std::to_string(build + 10), "0"));
    client->CheckVersion([continued] { *continued = true; });
    gametool::Play("wait-for window UpdatePopup");
    EXPECT_TRUE(Shows("Skip"));
    EXPECT_FALSE(Shows("Exit"));
    EXPECT_FALSE(*continued);
    gametool::Play("tap UpdatePopup/Panel/Buttons/Skip\nwait-for not window UpdatePopup");
    EXPECT_TRUE(*continued);
}

TEST_F(ServerTest, OnlyThePostsCarryTheBuildsHeadersAndNothingIsAuthorizedBeforeALogin)
{
    server.Serve("*", R"({"status":"ok"})");
    client->CheckVersion([] {});
    client->GetSpecialOffers([](bool, const std::string&) {});
    client->SaveMoney("coins_1", "0,99 €", "EUR", "1.07");
    // The payment record is the last of the three calls, but the requests may arrive in another
    // order, so a few more frames are left for the others before they are read.
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/v2/log").empty(); }, 5));
    RunFrames(5);

    const LoopbackServer::Request versions = server.Requests("/v2/versions").at(0);
    const LoopbackServer::Request offers = server.Requests("/v2/offers.list").at(0);
    const LoopbackServer::Request payment = server.Requests("/v2/log").at(0);
    EXPECT_EQ(versions.method, "GET");
    // The payment record has a body like the offers request, yet goes without the build's headers,
    // as the version check does.
    for (const char* header : {"pkg", "chn", "buildNumber", "Authorization"}) {
        EXPECT_FALSE(versions.Header(header)) << header;
        EXPECT_FALSE(payment.Header(header)) << header;
    }
    for (const char* header : {"pkg", "chn", "buildNumber", "Content-Type"})
        EXPECT_TRUE(offers.Header(header)) << header;
    EXPECT_FALSE(offers.Header("Authorization"));
    EXPECT_FALSE(offers.Header("X-Signature"));
    EXPECT_EQ(Json::Parse(offers.body)["platform"], Json("android"));
    EXPECT_TRUE(Json::Parse(offers.body)["gameversion"].IsInteger());
    EXPECT_EQ(Json::Parse(payment.body)["action"], Json("payment"));
    EXPECT_EQ(Json::Parse(payment.body)["data"]["localizedPrice"], Json("0,99 €"));
}

TEST_F(ServerTest, APaymentRecordCarriesTheSessionOfThePlayerWhoPaid)
{
    server.Serve("*", R"({"status":"ok"})");
    // The session has to be in the account before the payment is recorded, since the header is
    // checked on that very request. It is the word "Session", a space and the account's value.
    GameServer::Instance().GetAccount()->SetLinked("the session");
    client->SaveMoney("coins_1", "0,99 €", "EUR", "1.07");
    ASSERT_TRUE(RunUntil([&] { return !server.Requests("/v2/log").empty(); }, 5));
    EXPECT_EQ(server.Requests("/v2/log").at(0).Header("Authorization"), "Session the session");
}

TEST_F(ServerTest, AFailedBundleListFallsBackOnTheStoredOneAndABadOneAsksToTryAgain)
{
    // The path ends in the major bundle version, and the list served first is the project's own
    // for that version, so the client has a valid one to store before the failures begin.
    const std::string major = std::to_string(ResourceManager::GetGeneralSettings()->MajorBundleVersionInt());
    const std::string path = "/v2/bundles/android/" + major;
    const auto downloads = [&] { return server.Requests(path).size(); };
    server.Serve(path, Files::Read(ProjectFolder() + "/assets/BundlesJson/android/bundles_" + major + ".json").value());
    client->GetBundleList();
    ASSERT_TRUE(RunUntil([&] { return downloads() == 1; }, 5));
    RunSeconds(1);

    server.Serve(path, "", 503);
    client->GetBundleList();
    ASSERT_TRUE(RunUntil([&] { return downloads() == 2; }, 5));
    RunSeconds(1);
    // The stored list lets the start go on without trying the list again, here to the login that a new player needs.
    // That fails, and the popup that says so may be up.
    EXPECT_EQ(downloads(), 2);
    EXPECT_TRUE(client->GetBundleListByte().empty());

    // Unlike the 503, this answer arrives with success but cannot be parsed. The stored list does
    // not step in: the popup asks, and accepting it sends the fourth download. The start never
    // gets as far as the version check.
    server.Serve(path, "[not a list");
    client->GetBundleList();
    ASSERT_TRUE(RunUntil([&] { return downloads() == 3; }, 5));
    gametool::Play("wait-for text \"Something went wrong\" LostConnection\ntap LostConnection/Panel/Buttons/Accept");
    EXPECT_TRUE(RunUntil([&] { return downloads() == 4; }, 5));
    EXPECT_TRUE(server.Requests("/v2/versions").empty());
}

TEST_F(ServerTest, AStateCheckRepeatsAMinuteAfterEachAnswerAndReportsWhatWaits)
{
    std::vector<int> counts;
    int failures = 0;
    client->UpdateMessangesCount = [&](int count) { counts.push_back(count); };
    // A null list is how the client reports a failed check, so only those are counted.
    client->OnCheckServer.Add([&](const Json* list) { failures += list == nullptr; });
    const auto checks = [&] { return server.Requests("/v2/state.check").size(); };

    server.Serve("/v2/state.check", R"({"status":"ok","data":{"requests":2,"gifts":1}})");
    client->CheckServer();
    ASSERT_TRUE(RunUntil([&] { return counts.size() == 1; }, 5));
    // The count is the sum of both kinds, 2 requests and 1 gift.
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(Json::Parse(server.Requests("/v2/state.check")[0].body), Json::Object());

    // An answer without a status keeps the last one's.
    server.Serve("/v2/state.check", R"({"data":{"requests":0,"gifts":4}})");
    // The second check must fall between 55 and 65 seconds after the first answer: none so far at
    // 55, and its count within the next 10.
    RunSeconds(55);
    EXPECT_EQ(checks(), 1u);
    ASSERT_TRUE(RunUntil([&] { return counts.size() == 2; }, 10));
    EXPECT_EQ(counts[1], 4);

    // Neither an empty answer nor an expired token stops the repetition, as the second failure
    // comes from a further check. Both leave the reported counts alone, so there are still two at
    // the end. Each wait of 65 seconds covers the minute's pause and the answer.
    server.Serve("/v2/state.check", "");
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }, 65));
    server.Serve("/v2/state.check", R"({"status":"tokenexpire"})");
    ASSERT_TRUE(RunUntil([&] { return failures == 2; }, 65));
    EXPECT_EQ(counts.size(), 2u);
}

} // namespace
