/*
 * Points the client's transport at a loopback server, posts through it, and compares what the
 * server received or what the callback was given with what is expected. The fixture's constructor
 * sets the address and the signing key before a test body runs. Its Post helper turns the
 * asynchronous callback into a return value by running the loop until the record arrives or the
 * time is up. A test therefore sets its route first, posts next, and reads the recorded requests
 * last.
 */
#include "server/transport/GameServerAPI.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "server/transport/BaseServerResponce.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

struct SessionCredentials : IGameServerCredentials {
    bool IsAuthorized(GameServerAuthType) const override { return true; }
    std::string GetAuthorizationString(GameServerAuthType authType) const override
    {
        return authType == GameServerAuthType::Session ? "Session s3cr3t" : "";
    }
};

/// The transport against a server whose answers the test chooses.
class GameServerAPITest : public EngineTest {
protected:
    GameServerAPITest()
    {
        gametool::LocalServer::Use(server.Url());
        // The key is the same run of 128 letters that the signature test passes to HmacSha1, so
        // the expected signature can be worked out in the test itself.
        Files::Write(DataFolder() + "/" + ConstantsNetwork::KeyFileName, std::string(128, 'k')).OrThrow();
    }

    /// Posts and returns the record that the callback got, if it was called.
    std::optional<BaseServerResponce> Post(GameServerPostRequest request,
                                           const IGameServerCredentials* credentials = nullptr)
    {
        // The callback shares ownership of the result, so an answer that comes after the wait has
        // ended still writes to live memory and not to a local of a method that has returned.
        auto answer = std::make_shared<std::optional<BaseServerResponce>>();
        request.callback = [answer](const BaseServerResponce& record) { *answer = record; };
        GameServerAPI::Instance()->Post(std::move(request), credentials, GameServerAuthType::Session);
        // When the five seconds pass without an answer the optional stays empty, so a test that
        // reads the record asserts it first.
        RunUntil([&] { return answer->has_value(); }, 5);
        return *answer;
    }

    LoopbackServer server;
};

TEST_F(GameServerAPITest, ABodyIsSignedOverItsBytesAndCredentialsAuthorize)
{
    server.Serve("/v2/social.saveusernick", R"({"status":"ok"})");
    const SessionCredentials credentials;
    // The ë takes two bytes in UTF-8, so a signature over anything but the encoded bytes would not
    // match the one expected below.
    const std::string body = R"({"nick":"Zoë"})";
    ASSERT_TRUE(Post({"social.saveusernick", {}, body}, &credentials));
    const LoopbackServer::Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(sent.Header("X-Signature"), ToBase64(HmacSha1(body, std::string(128, 'k'))));
    EXPECT_EQ(sent.Header("Authorization"), "Session s3cr3t");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("pkg"), AppUtils::GetpkgName());
    EXPECT_EQ(sent.Header("chn"), AppUtils::GetCHN());
    EXPECT_EQ(sent.Header("buildNumber"), std::to_string(ResourceManager::GetGeneralSettings()->GetBuildNumber()));
}

TEST_F(GameServerAPITest, OnlyABodyOfTheCallersOwnIsSigned)
{
    server.Serve("*", R"({"status":"ok"})");
    Post({"state.load"});
    Post({"mails.lifesenttoday", {}, "{}"});
    const std::vector<LoopbackServer::Request> sent = server.Requests();
    ASSERT_EQ(sent.size(), 2u);
    // A request without a body still goes out as an empty object, so both bodies look alike to the
    // server. Only the second caller passed its own, and only that one is signed.
    EXPECT_EQ(sent[0].body, "{}");
    EXPECT_FALSE(sent[0].Header("X-Signature"));
    EXPECT_FALSE(sent[0].Header("Authorization"));
    EXPECT_TRUE(sent[1].Header("X-Signature"));
}

TEST_F(GameServerAPITest, TheNewLoginGoesToItsFixedAddressAndOtherPathsBelowTheVersion)
{
    // The fixed address has a path that the versioned base cannot produce, which lets the recorded
    // paths tell the two routes apart.
    ResourceManager::GetResource<DeploymentSettings>("DeploymentSettings")->fixedLoginUrl =
        server.Url("/fixed/v2/link.login");
    server.Serve("*", R"({"status":"ok"})");
    Post({"link.login.new"});
    Post({"bundles/android/3"});
    const std::vector<LoopbackServer::Request> sent = server.Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/fixed/v2/link.login");
    EXPECT_EQ(sent[1].path, "/v2/bundles/android/3");
}

TEST_F(GameServerAPITest, EveryAnswerReachesTheCallerWithItsStatus)
{
    using Status = GameServerResponseStatus;
    // A row that leaves out the code expects 0. The row with status 500 does so although its body
    // says 3, and "OK" in capitals counts as a game error because the status text is compared with
    // its case.
    const struct {
        LoopbackServer::Response answer;
        Status status;
        int code = 0;
    } cases[] = {
        {{R"({"status":"ok","code":7,"message":"hi"})"}, Status::Ok, 7},
        {{R"({"status":"WWWerror"})"}, Status::ServerError},
        {{R"({"status":"tokenexpire"})"}, Status::TokenExpire},
        {{R"({"status":"OK"})"}, Status::GameError},
        {{R"({"status":"error","code":100})"}, Status::GameError, 100},
        // The server's body is not read after an error status.
        {{R"({"status":"ok","code":3})", 500}, Status::GameError},
        {{"Not Found"}, Status::GameError},
        {{""}, Status::GameError},
        {{"<html>"}, Status::GameError},
        {{"[1, 2]"}, Status::GameError},
        {{.body = R"({"status":"ok"})", .dropAfter = 4}, Status::GameError},
    };
    for (const auto& [answer, status, code] : cases) {
        server.Route("/v2/state.check", answer);
        const std::optional<BaseServerResponce> record = Post({"state.check"});
        ASSERT_TRUE(record) << answer.body;
        EXPECT_EQ(record->Status(), status) << answer.body;
        EXPECT_EQ(record->code, code) << answer.body;
        // The record must have a status text here even though none was taken from the body.
        if (answer.status == 500)
            EXPECT_FALSE(record->status.empty());
    }
}

TEST_F(GameServerAPITest, WithoutACallbackAnAnswerOrAFailureIsDropped)
{
    server.Serve("/v2/state.save", "", 500);
    GameServerAPI::Instance()->Post({"state.save", {}, "{}"}, nullptr, GameServerAuthType::Session);
    EXPECT_TRUE(RunUntil([&] { return !server.Requests().empty(); }, 5));
    // The request's arrival proves only the sending. These frames let the 500 come back and be
    // handled, which is when a call to the empty callback would show.
    RunFrames(5);
}

} // namespace
