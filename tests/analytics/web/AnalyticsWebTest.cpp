/*
 * Drives the web analytics client against a loopback HTTP server and checks both the requests it
 * sends and what it leaves in the key-value store. The fixture writes the server's address into
 * the settings before it creates the client. Events tracked before a login are kept under numbered
 * cache keys beside a counter, and a successful login sends them, so the counter and the keys tell
 * which of them arrived. A test sets the server's answers before it calls LogIn, which waits for
 * the login answer and then for some more frames.
 */
#include "analytics/web/AnalyticsWeb.h"
#include "analytics/AnalyticsSettings.h"
#include "content/ResourceManager.h"
#include "engine/data/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using engine::Json;
using engine::KeyValueStore;

namespace {

constexpr char LoggedIn[] = R"({"success":true,"response":{"token":{"user_id":42,"access_token":"tk"}}})";

class AnalyticsWebTest : public EngineTest {
protected:
    AnalyticsWebTest()
    {
        ResourceManager::GetAnalyticsSettings()->webAnalyticsUrl = server.Url("/");
        web = AnalyticsWeb::Init(AnalyticsEnums::SNTypeEnum::MOBILE_ANDROID, AnalyticsEnums::ClientType::ANDROID, 3, 7);
    }

    bool LogIn()
    {
        bool answer = false, answered = false;
        web->Login("fb-1", [&](bool success) { answer = success, answered = true; });
        EXPECT_TRUE(RunUntil([&] { return answered; }, 5));
        // The cached events go out only after the login has answered, so these frames give their
        // posts and the replies time to update the cache.
        RunFrames(10);
        return answer;
    }

    LoopbackServer server;
    Ref<AnalyticsWeb> web;
};

TEST_F(AnalyticsWebTest, EventsWaitForTheLoginAndLeaveInOrder)
{
    for (const char* name : {"e0", "e1", "e2"})
        web->TrackEvent(name, {{"level", Json(5)}});
    EXPECT_EQ(KeyValueStore::GetInt(AnalyticsWeb::LAST_EVENT_IN_CACHE_KEY), 3);
    // Slots count from 0, so slot 1 holds the second event. Parameters are cached as a list of
    // name and value pairs, while the posted body checked below is a flat object.
    EXPECT_EQ(
        Json::Parse(KeyValueStore::GetString("AnalyticsCache1")),
        Json::Object({{"event", "e1"}, {"data", Json::Array({Json::Object({{"name", "level"}, {"value", 5}})})}}));

    server.Serve("/CreateAccount", LoggedIn);
    server.Serve("*", R"({"success":true})");
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(web->UserId(), 42);
    const auto login = server.Requests("/CreateAccount").at(0);
    EXPECT_EQ(login.query.at("game_id"), "7");
    EXPECT_EQ(Json::Parse(login.body)["snType"].AsInt(), 1);
    EXPECT_FALSE(Json::Parse(login.body).Has("access_token"));
    for (const char* name : {"e0", "e1", "e2"}) {
        const auto posts = server.Requests(std::string("/") + name);
        ASSERT_EQ(posts.size(), 1u) << name;
        EXPECT_EQ(Json::Parse(posts[0].body), Json::Object({{"level", 5}, {"access_token", "tk"}, {"userId", 42}}));
    }
    EXPECT_EQ(KeyValueStore::GetInt(AnalyticsWeb::LAST_EVENT_IN_CACHE_KEY), 0);
    EXPECT_FALSE(KeyValueStore::HasKey("AnalyticsCache0"));
}

TEST_F(AnalyticsWebTest, AnEventThatDidNotArriveStaysCached)
{
    for (const char* name : {"kept", "gone"})
        web->TrackEvent(name);
    server.Serve("/CreateAccount", LoggedIn);
    server.Serve("/kept", "", 500);
    server.Serve("/gone", "{}");
    ASSERT_TRUE(LogIn());
    // Only the post answered with 500 keeps its event, so the count falls from 2 to 1.
    EXPECT_EQ(KeyValueStore::GetInt(AnalyticsWeb::LAST_EVENT_IN_CACHE_KEY), 1);
    EXPECT_EQ(Json::Parse(KeyValueStore::GetString("AnalyticsCache0"))["event"].AsString(), "kept");
}

TEST_F(AnalyticsWebTest, AFailedOrUnreadableLoginLeavesTheClientOut)
{
    web->TrackEvent("waiting");
    // The third case pairs a good body with status 500: the status alone is enough to refuse the
    // login.
    for (const auto& [body, status] : {std::pair{"", 200}, std::pair{"<html>", 200}, std::pair{LoggedIn, 500},
                                       std::pair{R"({"success":false})", 200}}) {
        SCOPED_TRACE(body);
        server.Serve("/CreateAccount", body, status);
        EXPECT_FALSE(LogIn());
        EXPECT_FALSE(web->IsLogin());
    }
    EXPECT_EQ(KeyValueStore::GetInt(AnalyticsWeb::LAST_EVENT_IN_CACHE_KEY), 1);
    // A second Init with other arguments hands back the client that already exists.
    EXPECT_EQ(AnalyticsWeb::Init(AnalyticsEnums::SNTypeEnum::VK, AnalyticsEnums::ClientType::WEB, 1, 99), web);

    std::string url = "http://host/path";
    AnalyticsWeb::AddParametrsToUrl({{"a", "1"}, {"b", "x y"}}, url);
    EXPECT_EQ(url, "http://host/path?a=1&b=x y");
}

} // namespace
