/*
 * Runs the game's client, and hand-made requests of other players, against the local server, and
 * checks what is stored and which account a login leads to. Client tests log in and wait for the
 * save that follows, so they start from rest. Other players are signed posts: a login's answer
 * yields the session or token that authorises the next post. One test puts a relay in between to
 * count uploads and make one fail. The last two tests follow the server's port through a stop and
 * a restart.
 */
#include "server/GameServer.h"

#include "engine/data/Crypto.h"
#include "engine/net/HttpRequest.h"
#include "gametool/LocalServer.h"
#include "platform/DesktopFacebook.h"
#include "player/save/SaveMessages.h"
#include "player/save/SaveUserData.h"
#include "server/ConstantsNetwork.h"
#include "server/accounts/GameServerAccount.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

/// The game's client against the real local server.
class GameServerTest : public PlayerTest {
protected:
    static GameServer& Client() { return GameServer::Instance(); }

    static void LogIn()
    {
        // The flag is shared with the completion, which can then still write to it if the
        // assertion below ends this method early.
        const auto done = std::make_shared<bool>();
        Client().TryLogin([done] { *done = true; });
        ASSERT_TRUE(RunUntil([&] { return *done; }));
        // A save set off by the login needs these frames to get under way; without them the check
        // below could find none in progress and return too soon.
        RunFrames(5);
        // A save asked for during the login follows it; the tests start once it has landed.
        ASSERT_TRUE(RunUntil([] { return !Client().GetAccount()->InProgressSaveRequestBody; }));
    }

    static void SaveAtLevel(int level)
    {
        // The level has to reach the local saves before they are handed to the upload, hence the
        // order of progress, SaveAll and UploadSave.
        Progress().MaxMatch3Level = level;
        Storage().SaveAll(false);
        Client().UploadSave(Local().GetLocalSaves(), true);
    }

    /// Another client's request.
    Json Post(const std::string& path, const Json& body, const std::string& authorization = "", bool sign = true) const
    {
        // With sign off the header is still sent, but made with a wrong key, so the server sees a
        // false signature and not a missing one. Signature and body must come from the same dump,
        // since a difference of one byte would make them disagree.
        const std::string signature =
            ToBase64(HmacSha1(body.Dump(), sign ? ConstantsNetwork::GetServerKeyBytes() : "x"));
        const HttpRequest request = HttpRequest::Post(server.Url() + "v2/" + path, body.Dump());
        request.SetHeader("Content-Type", "application/json").SetHeader("X-Signature", signature);
        request.SetHeader("Authorization", authorization).Send();
        RunUntil([&] { return request.IsDone(); });
        return Json::Parse(request.Body());
    }
    Json LogInAs(const Json& identity) const { return Post("link.login", identity)["data"]; }
    static std::string SessionOf(const Json& login) { return "Session " + login["session"].AsString(); }
    // Returns the whole answer and not just its data, so a test can also check the status of a
    // refused read.
    Json Stored(const std::string& authorization) const { return Post("state.load", Json::Object(), authorization); }
    int StoredLevel() const
    {
        // Reads the server's copy under the account's token, so the level is the one stored and
        // not the one the client still holds, and the read does not depend on the client's current
        // session.
        return Stored("Bearer " + Client().GetAccount()->Token)["data"]["state"]["progressData"]["MaxMatch3Level"]
            .AsInt();
    }

    gametool::LocalServer server;
};

TEST_F(GameServerTest, OfSavesInQuickSuccessionTheLastIsStored)
{
    LogIn();
    EXPECT_TRUE(Client().IsOnline());
    // No frames are run between the saves, so the later ones are asked for before the first has
    // been answered.
    for (int level : {3, 4, 5})
        SaveAtLevel(level);
    RunFrames(10);
    EXPECT_EQ(StoredLevel(), 5);
}

TEST_F(GameServerTest, AWaitingSaveFollowsTheOneInFlightAndAnOlderOneNeverOvertakesANewerOne)
{
    LogIn();
    LoopbackServer relay;
    std::atomic<int> failures = 0;
    std::vector<std::string> dates;
    // Everything but saves passes straight through to the real server, so logins and checks behave
    // as usual while uploads are counted.
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        if (request.path != "/v2/state.save")
            return LoopbackServer::Relay(request, server.Url());
        // The first comparison keeps the count from falling below zero. With a count of 1, one
        // upload gets the 500 and leaves 0, and the next is relayed. A failed upload never reaches
        // the real server and adds no date.
        if (failures > 0 && failures-- > 0)
            return LoopbackServer::Response{"", 500};
        LoopbackServer::Response answer = LoopbackServer::Relay(request, server.Url());
        dates.push_back(Json::Parse(answer.body)["data"]["date"].AsString());
        return answer;
    });
    // The switch comes after the login and its save, so the relay's count of uploads starts at
    // zero.
    gametool::LocalServer::Use(relay.Url());
    const auto uploads = [&] { return relay.Requests("/v2/state.save"); };
    const auto upload = [](int level) {
        Local().GetLocalSaves()->progressData.MaxMatch3Level = level;
        Client().UploadSave(Local().GetLocalSaves(), false);
    };
    const auto settled = [&](size_t count) {
        // The count alone is right as soon as the last request arrives, before its answer has been
        // handled, so the body in progress has to be gone as well. The count is compared for
        // equality, so an upload too many also fails the wait.
        return RunUntil([&] { return uploads().size() == count && !Client().GetAccount()->InProgressSaveRequestBody; });
    };

    // Of three saves in one go, the second gives way to the third, which names the date of the first.
    for (int level : {3, 4, 5})
        upload(level);
    ASSERT_TRUE(settled(2));
    // A third upload that was merely late would show up in these frames.
    RunFrames(10);
    EXPECT_EQ(uploads().size(), 2u);
    // The date comes from the answer to the first upload, so the waiting save can only name it if
    // that field is filled in when it is sent and not when it is asked for.
    EXPECT_EQ(Json::Parse(uploads()[1].body)["previous"].AsString(), dates.at(0));
    EXPECT_EQ(StoredLevel(), 5);

    // A save that waited behind a failed upload is older than the next one, and must not follow it.
    failures = 1;
    upload(6);
    upload(7);
    // Level 6 is the third upload and gets the 500. Level 7 waited behind it and is not sent, so
    // the count stays at three until level 8 makes it four.
    ASSERT_TRUE(settled(3));
    upload(8);
    ASSERT_TRUE(settled(4));
    // If level 7 were only delayed, it would arrive in these frames and replace level 8 on the
    // server.
    RunFrames(20);
    EXPECT_EQ(uploads().size(), 4u);
    EXPECT_EQ(StoredLevel(), 8);
}

TEST_F(GameServerTest, AnExpiredSessionRenewsItselfUnderTheSameAccount)
{
    LogIn();
    const std::string tag = Client().GetUserTag(), session = Client().GetCurrentSessionId();
    // The restart ends the session but keeps the account. The save at level 3 is then refused,
    // which makes the client log in again.
    server.Restart();
    SaveAtLevel(3);
    ASSERT_TRUE(RunUntil([&] { return Client().GetCurrentSessionId() != session; }));
    // This save goes out under the renewed session. Whether level 3 was stored is left open; only
    // the later one has to be.
    SaveAtLevel(4);
    RunFrames(10);
    EXPECT_EQ(Client().GetUserTag(), tag);
    EXPECT_EQ(StoredLevel(), 4);
}

TEST_F(GameServerTest, ALoginOutlastsEveryKindOfBrokenServer)
{
    LoopbackServer broken;
    gametool::LocalServer::Use(broken.Url());
    // The answers cover an error status, text that is not JSON, an empty body and an array, which
    // is valid JSON but not the object that the client reads.
    const LoopbackServer::Response answers[] = {{"", 500}, {"<html>"}, {""}, {"Not Found"}, {"[1]"}};
    for (size_t i = 0; i < std::size(answers); ++i) {
        broken.Route("*", answers[i]);
        // The login is started once; the later ones are the client's own tries. For the answer at
        // index 4 the wait therefore ends with the fifth login.
        if (i == 0)
            Client().TryLogin();
        ASSERT_TRUE(RunUntil([&] { return broken.Requests("/v2/link.login").size() > i; }, 60)) << i;
        EXPECT_FALSE(Client().IsOnline());
    }
    gametool::LocalServer::Use(server.Url());
    // The waits between failed tries grow as 1, 4, 9, 16 and 25 seconds, so the next one fits
    // within this limit and finds the real server without a new trigger.
    EXPECT_TRUE(RunUntil([] { return Client().IsOnline(); }, 60));
}

TEST_F(GameServerTest, TheServerChecksSignaturesSessionsAndTheOrderOfSaves)
{
    // A login with an empty identity makes a new account each time, so these are two separate
    // players.
    const std::string anna = SessionOf(LogInAs(Json::Object())), ben = SessionOf(LogInAs(Json::Object()));
    const auto save = [](const Json& previous) {
        return Json().Set("state", Json().Set("name", "it's Anna")).Set("previous", previous);
    };
    // The session is valid here, so code 4 can only come from the signature.
    EXPECT_EQ(Post("state.save", save(0), anna, false)["code"], Json(4));
    // An empty or unknown value must not match an account, whichever of the three schemes it comes
    // under.
    for (const char* nobody : {"", "Session ", "Session 1", "Bearer ", "Facebook ;"})
        EXPECT_EQ(Post("state.save", save(0), nobody)["status"], Json("tokenexpire")) << nobody;

    // The first save names 0 and is given a date. The second names that date and is accepted,
    // which moves the stored date on, so the third, naming the same date, is out of order and gets
    // code 100.
    const Json date = Post("state.save", save(0), anna)["data"]["date"];
    EXPECT_EQ(Post("state.save", save(date), anna)["status"], Json("ok"));
    EXPECT_EQ(Post("state.save", save(date), anna)["code"], Json(100));
    EXPECT_EQ(Stored(anna)["data"]["state"]["name"], Json("it's Anna"));
    // Anna's saves must not appear in Ben's account, which has stored nothing.
    EXPECT_TRUE(Stored(ben)["data"]["state"].IsNull());
    EXPECT_EQ(Post("level.addxml", Json().Set("level", 1), ben)["status"], Json("error"));
}

TEST_F(GameServerTest, FacebookLeadsAnotherInstallToTheAccountUntilItIsRelinkedOrRemoved)
{
    const std::string seven = platform::DesktopFacebook::TokenFor("7");
    const Json facebook = Json().Set("facebookid", "7").Set("facebooktoken", seven);
    const Json first = LogInAs(facebook), other = LogInAs(Json::Object());
    // The identity holds both a proven Facebook id and the token of another account. Facebook
    // wins, and the reason in the answer says so.
    const Json second = LogInAs(Json(facebook).Set("token", other["token"]));
    EXPECT_EQ(second["usertag"], first["usertag"]);
    EXPECT_EQ(second["reason"], Json("facebook"));
    // The token belongs to 7, so the claim to be 8 gets no data at all.
    EXPECT_TRUE(LogInAs(Json(facebook).Set("facebookid", "8")).IsNull());

    // The link is made under the other account's token, so from here on Facebook id 7 leads to
    // that account and no longer to the first.
    Post("link.service", Json().Set("service", "facebook").Set("token", seven), "Bearer " + other["token"].AsString());
    EXPECT_EQ(LogInAs(facebook)["usertag"], other["usertag"]);

    // Facebook id 7 stands for the other account by now, so that is the one removed: its session
    // ends, and the next Facebook login leads to a different account.
    Post("data.remove", Json::Object(), "Facebook " + seven + ";7");
    EXPECT_EQ(Stored(SessionOf(other))["status"], Json("tokenexpire"));
    EXPECT_NE(LogInAs(facebook)["usertag"], other["usertag"]);
}

TEST_F(GameServerTest, APlayerLoggedInToTheDesktopFacebookIsBelievedAndFoundAgainThroughIt)
{
    platform::Facebook::Use<platform::DesktopFacebook>().playerId = "4242";
    platform::Facebook::Current().LogIn({}, [](const platform::FacebookResult&) {});
    // The login completes only once the dialog time has passed, and the extra half second keeps
    // the check off that boundary.
    RunSeconds(platform::DesktopFacebook::DialogSeconds + 0.5);
    ASSERT_TRUE(platform::Facebook::Current().IsLoggedIn());
    // As after a login to Facebook in the game, the client logs in again with the new identity.
    LogIn();
    const auto done = std::make_shared<bool>();
    Client().UpdateAccountData([done] { *done = true; });
    ASSERT_TRUE(RunUntil([&] { return *done; }));
    EXPECT_TRUE(Client().IsOnline());

    // The token is left empty so that Facebook alone can lead back to the account.
    const Json again = LogInAs(Json::Object(
        {{"facebookid", "4242"}, {"facebooktoken", platform::Facebook::Current().AccessToken()}, {"token", ""}}));
    EXPECT_EQ(again["usertag"], Json(Client().GetUserTag()));
    EXPECT_EQ(again["reason"], Json("facebook"));
}

TEST_F(GameServerTest, NoLoginOrRequestSpeaksForAPlayerWithoutProof)
{
    // A player whose Facebook id shows in their public profile, as in every ranking row.
    // Their install's id is no secret either: the game's log and its analytics carry it.
    const std::string install = "1b4e28ba-2fa1-11d2-883f-0016d3cca427", secret = "9f5ba20053f3e4cffb35eb4710a66388";
    // This login ties the account to a proven Facebook id and to an install with its secret. The
    // gplayid comes without proof, so it must not open the account later.
    const Json victim = LogInAs(Json::Object({{"facebookid", "7"},
                                              {"facebooktoken", platform::DesktopFacebook::TokenFor("7")},
                                              {"gplayid", "g-7"},
                                              {"deviceid", install},
                                              {"devicesecret", secret}}));
    const std::string tag = victim["usertag"].AsString(), someone = SessionOf(LogInAs(Json::Object()));
    // Another player can read the id, and it comes back as a number although it was sent as text.
    ASSERT_EQ(Post("social.requestuserprofile", Json().Set("usertag", tag), someone)["data"]["facebookid"], Json(7));

    // Each row lacks or alters some part of the proof. The secret counts only together with its
    // own install, and the last row differs from the true secret in its final digit alone, 6 for
    // 5.
    const Json attacks[] = {
        Json::Object({{"facebookid", "7"}, {"facebooktoken", "invented"}}),
        Json::Object({{"facebookid", "7"}, {"facebooktoken", platform::DesktopFacebook::TokenFor("8")}}),
        Json::Object({{"facebookid", "7"}, {"facebooktoken", "desktop.7.0123456789abcdef0123456789abcdef01234567"}}),
        Json::Object({{"facebookid", "7"}}),
        Json::Object({{"gplayid", "g-7"}}),
        Json::Object({{"gamecenterid", "g-7"}}),
        Json::Object({{"usertag", tag}}),
        Json::Object({{"usertag", tag}, {"deviceid", "another install"}}),
        Json::Object({{"usertag", tag}, {"deviceid", "another install"}, {"devicesecret", secret}}),
        Json::Object({{"usertag", tag}, {"deviceid", install}}),
        Json::Object({{"usertag", tag}, {"token", "unreadable"}, {"deviceid", install}}),
        Json::Object({{"usertag", tag}, {"deviceid", install}, {"devicesecret", ""}}),
        Json::Object({{"usertag", tag}, {"deviceid", install}, {"devicesecret", "9fe4da8df2d70335880d919caf50ff67"}}),
    };
    // Such a login may still succeed and lead to some other account; what matters is that it is
    // not this one.
    for (const Json& attack : attacks)
        EXPECT_NE(LogInAs(attack)["usertag"], Json(tag)) << attack.Dump();
    for (const std::string& forged : {"Facebook invented;7", "Facebook desktop.7.0123;7"})
        EXPECT_EQ(Stored(forged)["status"], Json("tokenexpire")) << forged;
    // The sender's session is valid, so the error concerns the token offered for the service.
    for (const Json& link : {Json::Object({{"service", "facebook"}, {"token", "invented"}}),
                             Json::Object({{"service", "gplay"}, {"token", "g-7"}})})
        EXPECT_EQ(Post("link.service", link, someone)["status"], Json("error")) << link.Dump();
    // The payment records are the sender's own, and nobody else's.
    const Json payment = Json::Object({{"action", "payment"}, {"data", Json::Object({{"usertag", tag}})}});
    // Both posts carry a false signature and differ only in the session, so that alone decides.
    // The second is accepted although the tag inside names another player.
    EXPECT_EQ(Post("log", payment, "", false)["status"], Json("tokenexpire"));
    EXPECT_EQ(Post("log", payment, someone, false)["status"], Json("ok"));

    // The player themselves: through Facebook, and through the install that lost its game token.
    EXPECT_EQ(LogInAs(Json::Object(
                  {{"facebookid", "7"}, {"facebooktoken", platform::DesktopFacebook::TokenFor("7")}}))["usertag"],
              Json(tag));
    // A row refused above had this same identity without the secret, so the secret is what makes
    // the difference.
    EXPECT_EQ(
        LogInAs(Json::Object(
            {{"usertag", tag}, {"token", "unreadable"}, {"deviceid", install}, {"devicesecret", secret}}))["usertag"],
        Json(tag));
}

TEST_F(GameServerTest, AnInvitedFriendShowsOnlyTheFacebookIdThatTheyLoggedInWith)
{
    const Json inviter = LogInAs(Json::Object());
    LogInAs(Json::Object({{"facebookid", "7"}, {"facebooktoken", platform::DesktopFacebook::TokenFor("7")}}));
    // The first claimer has no Facebook login and will name id 7, which belongs to the account
    // made just above. The second names the id 9 that it logged in with.
    const Json impostor = LogInAs(Json::Object()),
               friendOnFacebook = LogInAs(
                   Json::Object({{"facebookid", "9"}, {"facebooktoken", platform::DesktopFacebook::TokenFor("9")}}));
    for (const auto& [claimer, facebookId] : {std::pair(impostor, "7"), std::pair(friendOnFacebook, "9")}) {
        const Json claim = Json::Object({{"inviteUseId", inviter["usertag"]},
                                         {"myUserID", claimer["session"]},
                                         {"myFacebookID", facebookId},
                                         {"myFacebookName", "Mira"},
                                         {"myFacebookIconUrl", ""},
                                         {"myGameName", "Mira"}});
        const Json answer = Post("invite.claimreward", claim, SessionOf(claimer));
        // Both claims are accepted, so the difference has to show in the inviter's list and not in
        // this answer.
        ASSERT_EQ(answer["data"]["code"], Json(0)) << answer.Dump();
    }

    const Json list = Post("invite.list", Json::Object(), SessionOf(inviter));
    // Keying by tag makes the comparison independent of the order of the list.
    std::map<std::string, std::string> shown;
    for (const Json& invited : list["data"]["listInvitedListFriendInfo"].Items())
        shown[invited["userTag"].AsString()] = invited["facebookID"].AsString();
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{impostor["usertag"].AsString(), ""},
                                                         {friendOnFacebook["usertag"].AsString(), "9"}}))
        << list.Dump();
}

} // namespace

/// A folder of its own for the server's files, which tests that run at once would otherwise share.
class LocalServerTest : public EngineTest {};

TEST_F(LocalServerTest, KeepsItsPortWhileDownSoThatNoOtherServerAnswersInItsPlace)
{
    gametool::LocalServer server;
    const std::string url = server.Url();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port follows the last colon, and stoi stops at the first character that is not a digit,
    // so a slash at the end does no harm.
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    const auto* at = reinterpret_cast<const sockaddr*>(&address);
    server.Stop();

    // A port that another program cannot take is one that the system hands to nobody who asks for a free one.
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_NE(bind(other, at, sizeof address), 0) << "the stopped server's port is free for anyone";
    close(other);
    const int caller = socket(AF_INET, SOCK_STREAM, 0);
    // A port that is bound but not listened on refuses connections, so callers see a server that
    // is down although the port is still held.
    EXPECT_NE(connect(caller, at, sizeof address), 0) << "a stopped server answers";
    EXPECT_EQ(errno, ECONNREFUSED);
    close(caller);

    server.Restart();
    EXPECT_EQ(server.Url(), url);
    const int again = socket(AF_INET, SOCK_STREAM, 0);
    // The server has to be listening by the time Restart returns, since this connects without a
    // wait or a second try.
    EXPECT_EQ(connect(again, at, sizeof address), 0) << "the server did not come back";
    close(again);
}

TEST_F(LocalServerTest, ComesBackOnItsPortOnceAnotherProcessLetsGoOfIt)
{
    gametool::LocalServer server;
    const std::string url = server.Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    server.Stop();

    // Something else holds the port for a moment, as a connection's own end can; it shares the port with the runner,
    // which keeps it while the server is down.
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // Without this option the bind below would fail, as the one in the test above does, because
    // the stopped server still holds the port.
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Sharing ends with listening: while this socket listens, the server cannot listen on the same
    // address and port.
    ASSERT_EQ(listen(holder, 1), 0);
    // The release needs a thread of its own, because Restart occupies this one while it waits for
    // the port.
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        close(holder);
    });

    // This starts while the holder is still listening, so a single try would fail; it has to go on
    // until the port is free and not move to another.
    server.Restart();
    // A thread that is still joinable when it is destroyed ends the program, so it is joined
    // before the test returns.
    release.join();
    EXPECT_EQ(server.Url(), url);
}
