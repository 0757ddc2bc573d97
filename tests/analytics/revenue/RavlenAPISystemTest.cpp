/*
 * Checks how requests to the worth service are signed, what their bodies hold and how a failed
 * login is repeated. Every signature covers sorted parameters together with a nonce and a
 * timestamp that also travel in the body, so the tests recompute it from what the server received.
 * Keys and address are set on the client by the fixture, and a server inside the test answers.
 */
#include "analytics/revenue/RavlenAPISystem.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Json.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using engine::Json;

namespace {

class RavlenAPISystemTest : public EngineTest {
protected:
    RavlenAPISystemTest() : client(RavlenAPISystem::CreateInstance(true))
    {
        client->postUrl = server.Url("/ravlen");
        // Both keys mix upper and lower case, so the signature test can see that they are lowered
        // before hashing.
        client->app_key = "AppKey";
        client->secret_key = "SeCrEt";
        client->bundle_id = "com.example.orvandel";
        // One answer serves every path until a test sets one for a path of its own, as the login
        // test does.
        server.Serve("*", R"({"status":1,"info":"ok","data":{"worth":1.5}})");
    }

    // Returns what has arrived at a path since the test began, after five frames for requests
    // still on their way. Counts therefore grow from call to call.
    std::vector<Json> Bodies(const std::string& path)
    {
        RunFrames(5);
        std::vector<Json> bodies;
        for (const auto& request : server.Requests("/ravlen/" + path))
            bodies.push_back(Json::Parse(request.body));
        return bodies;
    }

    LoopbackServer server;
    Ref<RavlenAPISystem> client;
};

TEST_F(RavlenAPISystemTest, TheSignatureSortsTheParametersAndEndsWithTheKeys)
{
    // md5 of "a_b=x+y&af_id=id&bundle_id=com.example.orvandel&nonce=n0nce&timestamp=17&app_key=appkeysecret"
    EXPECT_EQ(client->CreateSignature("n0nce", "17", {{"af_id", "id"}, {"a_b", "X Y"}}),
              RavlenAPISystem::GetStrMd5(
                  "a_b=x+y&af_id=id&bundle_id=com.example.orvandel&nonce=n0nce&timestamp=17&app_key=appkeysecret"));
    EXPECT_EQ(RavlenAPISystem::GetStrMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");

    // The length and characters are random, so many draws are needed to test the limits of 6 and
    // 15.
    for (int i = 0; i < 200; ++i) {
        const std::string nonce = RavlenAPISystem::GenerateNonce();
        ASSERT_GE(nonce.size(), 6u);
        ASSERT_LE(nonce.size(), 15u);
        ASSERT_EQ(nonce.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos);
    }
}

TEST_F(RavlenAPISystemTest, RequestsCarryTheirSignedBodies)
{
    RavlenPostBaseResponse answer;
    client->PostGetPurchaseWorth(3, 10, "p1", "Coins Pack", [&](const RavlenPostBaseResponse& got) { answer = got; });
    // The same purchase again, without a callback: the call has to work without one, and the
    // changed nonce alone is enough for another signature.
    client->PostGetPurchaseWorth(3, 10, "p1", "Coins Pack");
    const std::vector<Json> bodies = Bodies("api/purchase_worth");
    ASSERT_EQ(bodies.size(), 2u);
    const Json& body = bodies[0];
    // Of a price of 10, the 7 that is left is sent as a number, but it is signed as the text "7"
    // without decimals.
    EXPECT_EQ(body["revenue"].AsDouble(), 7.0) << "the store's share is taken off";
    EXPECT_EQ(body["type"].AsInt(), 3);
    EXPECT_EQ(body["timestamp"].AsString(), std::to_string(DateTimeUtils::GetCurrentTime()));
    // The secret takes part in the signature and must not appear in what is sent.
    EXPECT_FALSE(body.Has("secret_key"));
    EXPECT_EQ(body["signature"].AsString(),
              client->CreateSignature(body["nonce"].AsString(), body["timestamp"].AsString(),
                                      {{"af_id", body["af_id"].AsString()},
                                       {"type", "3"},
                                       {"revenue", "7"},
                                       {"purchase_id", "p1"},
                                       {"purchase_name", "Coins Pack"}}));
    EXPECT_NE(bodies[1]["signature"].AsString(), body["signature"].AsString()) << "another nonce";
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.data.worth, 1.5);

    const std::string impression = R"({"adUnit":"rewarded_video"})";
    client->PostGetAdWorth(impression, 2008);
    const Json ad = Bodies("api/ad_worth").at(0);
    // The body carries the impression with a backslash before each quote even after parsing,
    // whereas the signature is made over the text without them. Signing the escaped form would
    // give a different hash.
    EXPECT_EQ(ad["impression_data"].AsString(), R"({\"adUnit\":\"rewarded_video\"})");
    EXPECT_EQ(ad["signature"].AsString(), client->CreateSignature(ad["nonce"].AsString(), ad["timestamp"].AsString(),
                                                                  {{"af_id", ad["af_id"].AsString()},
                                                                   {"impression_data", impression},
                                                                   {"type", "2008"},
                                                                   {"mediation", "ironsource"}}));
}

TEST_F(RavlenAPISystemTest, FailedLoginsAreRetriedThreeTimesAfterGrowingPauses)
{
    server.Serve("/ravlen/api/login", "Not Found");
    client->StartRoutine(client->TryReLoginCorotine({}, {}));
    // Each wait is a little longer than the pause it covers, and one more request is expected
    // after each. The counts of 1, 2, 3 and 4 include the first attempt.
    RunSeconds(0.5);
    EXPECT_EQ(Bodies("api/login").size(), 1u);
    RunSeconds(1.2);
    EXPECT_EQ(Bodies("api/login").size(), 2u);
    RunSeconds(4.2);
    EXPECT_EQ(Bodies("api/login").size(), 3u);
    RunSeconds(9.2);
    EXPECT_EQ(Bodies("api/login").size(), 4u);
    RunSeconds(30);
    EXPECT_EQ(Bodies("api/login").size(), 4u) << "the fourth failure ends the cycle";
    // The counter goes back to zero when the cycle gives up, so a later cycle has its full number
    // of retries.
    EXPECT_EQ(client->_loginRetries, 0);

    // Without an address nothing leaves, and the caller still hears back.
    client->postUrl.clear();
    int answers = 0;
    // The callback comes inside the call itself with status -2; no frame runs before the count is
    // checked.
    client->PostLogin([&](const RavlenPostBaseResponse& answer) { answers += answer.status == -2; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Bodies("api/login").size(), 4u);
}

} // namespace
