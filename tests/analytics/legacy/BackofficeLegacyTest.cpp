/*
 * Follows event records from their JSON text through storage and posting to the removal of what
 * the service accepted. The storages keep packs until a routine from GetPostCoroutines sends them
 * through a BackofficeSender and the answer is a JSON array. Saved packs must be read with
 * ReadEvents before they can be posted. The client adds the session to this: it holds its events
 * in memory until it has a real session id.
 */
#include "analytics/legacy/BackofficeAnalytics.h"
#include "analytics/legacy/BackofficeConstants.h"
#include "analytics/legacy/SerializeHelper.h"
#include "core/InvokeHelper.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Backoffice;
using namespace Backoffice::SessionEventParams;
using engine::Files;

namespace {

// A server inside the test plays the service, and the sender is pointed at it before each test
// body.
class BackofficeLegacyTest : public EngineTest {
protected:
    BackofficeLegacyTest() { sender.url = server.Url("/events"); }

    // The records keep their default values, so two packs of the same size give the same JSON. The
    // storage test relies on this when it compares a stored pack with a new one.
    static BackofficeEventPack Pack(int count)
    {
        BackofficeEventPack pack;
        for (int i = 0; i < count; ++i)
            pack.events.push_back(std::make_shared<ConnectEventParams>());
        return pack;
    }

    /// Runs the sends and the frames that answer them.
    static void Run(std::vector<Routine> sends)
    {
        // The routines are moved out of the list, which is why it is taken by value. Ten frames
        // then have to be enough for the posts and their answers.
        for (Routine& send : sends)
            InvokeHelper::Invoke(std::move(send));
        RunFrames(10);
    }

    LoopbackServer server;
    BackofficeSender sender;
};

TEST_F(BackofficeLegacyTest, ARecordWritesItsOwnMembersBeforeTheCommonOnes)
{
    ConnectEventParams connect;
    connect.mobile_connect_type_id = 2;
    connect.main_level = 5;
    connect.session_id = "S";
    EXPECT_EQ(SerializeHelper::ToJson(connect),
              R"({"mobile_connect_type_id":2,"main_level":5,"event_name":"CONNECT","cluster_id":"0702_02_10_0_0",)"
              R"("player_id":"","event_ts":0,"event_order":0,"session_id":"S","network_id":0,"client_ts":0,)"
              R"("is_offline_action":false,"log_source_id":""})");

    auto custom = std::make_shared<CustomEventParams>("lvl");
    // The added pairs come out as top-level members ahead of the event name. The numbers 1 and 2
    // passed as first arguments do not appear in the JSON.
    custom->customParams->Add(1, "a", 1);
    custom->customParams->Add(2, "b", 2.5f);
    EXPECT_TRUE(SerializeHelper::ToJson(*custom).starts_with(R"({"a":1,"b":2.5,"event_name":"lvl",)"));

    const std::string login = SerializeHelper::ToJson(LoginEventParams());
    // Keys are compared letter for letter: the digit stands inside "resource1_id" but at the end
    // of "resource_amount_1". Renaming a member to make them alike would change what is sent.
    EXPECT_NE(login.find(R"("resource1_id":"","resource_amount_1":0,)"), std::string::npos);
    EXPECT_NE(login.find(R"("attribute_name1":"","attribute_value1":0,)"), std::string::npos);
    EXPECT_EQ(SerializeHelper::ToJson(std::vector<EventParamsPtr>{}), "[]");
    EXPECT_EQ(engine::Json::Parse(SerializeHelper::ToJson({custom, custom})).Size(), 2u);
    EXPECT_NE(SerializeHelper::ToJson(ProgressFinishEventParams()).find(R"("fruit10_probabilty":0)"),
              std::string::npos);
}

TEST_F(BackofficeLegacyTest, OnlyAJsonArrayIsAGoodAnswer)
{
    struct Case {
        bool failed;
        const char* text;
        Status status;
        size_t elements;
    };
    // An empty array is a good answer with no elements, while an object or an empty body is an
    // error. A failed request stays an error even when its text is a valid array.
    for (const auto& [failed, text, status, elements] : {
             Case{false, "[]", Status::OK, 0},
             Case{false, R"([{"event_name":"LOGIN","status":true,"client_ts":7}])", Status::OK, 1},
             Case{false, "{}", Status::ERROR, 0},
             Case{false, "", Status::ERROR, 0},
             Case{true, "[]", Status::ERROR, 0},
         }) {
        SCOPED_TRACE(text);
        const Responce answer(failed, text);
        EXPECT_EQ(answer.status, status);
        // Stops this test on a wrong size, so that the element below is never read from an empty
        // list.
        ASSERT_EQ(answer.info.size(), elements);
        if (elements)
            EXPECT_EQ(answer.info[0].client_ts, 7);
    }
}

TEST_F(BackofficeLegacyTest, PacksWaitInASessionFolderUntilTheServiceTakesThem)
{
    MobileBackofficeStorage storage;
    storage.SaveEvents(Pack(1), "S1");
    storage.SaveEvents(Pack(2), "S1");
    // Scrambling is turned on after the S1 packs are written, so the pack of S2 is the one
    // examined for it.
    storage.SetIsEncrypt(true);
    storage.SaveEvents(Pack(1), "S2");
    // These three ids leave no pack behind and do not become the last session: three packs are
    // read, two from S1 and one from S2.
    storage.SaveEvents(Pack(1), "");
    storage.SaveEvents(Pack(1), "../outside");
    storage.SaveEvents(Pack(1), "a/b");
    EXPECT_EQ(storage.LastSessionId(), "S2");
    EXPECT_FALSE(Files::Exists(engine::DataFolder() + "/outside")) << "a session id is no path";
    storage.ReadEvents();
    ASSERT_EQ(storage.EventPacks().size(), 3u);
    const auto& scrambled = storage.EventPacks()[2];
    EXPECT_EQ(Files::ExtensionOf(scrambled.jsonPath), ".dat");
    // GetEventPack gives back the plain JSON, while the bytes on the disk differ from it.
    EXPECT_EQ(storage.GetEventPack(scrambled.jsonPath), SerializeHelper::ToJson(Pack(1).events));
    EXPECT_NE(Files::Read(scrambled.jsonPath), SerializeHelper::ToJson(Pack(1).events));

    // An empty object is valid JSON but no array, so the posts count as refused and the files must
    // still be there for the next try.
    server.Serve("/events", "{}");
    Run(storage.GetPostCoroutines(sender, {}));
    EXPECT_EQ(storage.EventPacks().size(), 3u) << "a refused pack stays";
    server.Serve("/events", "[]");
    // The callback runs once for each pack. When the last pack of a session is taken, its folder
    // goes too.
    int answers = 0;
    Run(storage.GetPostCoroutines(sender, [&](const Responce& answer) { answers += answer.status == Status::OK; }));
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(Files::FolderExists(MobileBackofficeStorage::Folder() + "/S1"));
    EXPECT_FALSE(Files::FolderExists(MobileBackofficeStorage::Folder() + "/S2"));
    const auto posts = server.Requests("/events");
    EXPECT_EQ(posts.back().Header("Content-type"), "application/json");
}

TEST_F(BackofficeLegacyTest, TheLogIsOneArrayOfRecords)
{
    MobileBackofficeStorage storage;
    storage.SaveLog(R"({"a":1})");
    storage.SaveLog(R"({"b":2})");
    // The file is a complete array after every call, so the second record has to go in before the
    // closing bracket.
    EXPECT_EQ(Files::Read(MobileBackofficeStorage::Folder() + "/debuglog.json"), R"([{"a":1},{"b":2}])");
}

TEST_F(BackofficeLegacyTest, TheClientSavesWhatWaitsOnceItKnowsTheSession)
{
    Analytics client;
    client.AddEvent(std::make_shared<ConnectEventParams>());
    // The placeholder for an unknown session does not release the event. The real id S7 does, and
    // it is also stored under SESSION_KEY, where the next client finds it.
    client.UpdateSessionId(BackofficeConstants::UNAUTH);
    EXPECT_EQ(client.PendingEvents().events.size(), 1u);
    client.UpdateSessionId("S7");
    EXPECT_TRUE(client.PendingEvents().events.empty());
    EXPECT_EQ(engine::KeyValueStore::GetString(BackofficeConstants::SESSION_KEY), "S7");
    EXPECT_EQ(Analytics().SessionId(), "S7") << "a new client goes on in the last session";

    client.SetUrl(server.Url("/events"));
    client.SetAuthorizationToken("tok");
    // The event went to storage when the session became known, so it has to be read back before
    // there is anything to post.
    client.ReadEvents();
    server.Serve("/events", "[]");
    Run(client.GetPostCoroutines({}));
    ASSERT_EQ(server.Requests("/events").size(), 1u);
    EXPECT_EQ(server.Requests("/events")[0].Header("authorization"), "Bearer tok");
}

TEST_F(BackofficeLegacyTest, TheWebStorageKeepsOnePack)
{
    WebGLBackofficeStorage storage;
    storage.SaveEvents(Pack(1), "ignored");
    // The second pack replaces the first: two events are read back and not three. The session id
    // plays no part here.
    storage.SaveEvents(Pack(2), "ignored");
    storage.ReadEvents();
    EXPECT_EQ(engine::Json::Parse(storage.EventPacks()).Size(), 2u);
    server.Serve("/events", "[]");
    Run(storage.GetPostCoroutines(sender, {}));
    EXPECT_FALSE(engine::KeyValueStore::HasKey(BackofficeConstants::FOLDER));
    // A successful post removes the stored key but not the text already read, so asking for
    // routines again before ReadEvents would send the same pack once more.
    EXPECT_FALSE(storage.EventPacks().empty()) << "until the next reading";
    EXPECT_EQ(storage.GetPostCoroutines(sender, {}).size(), 1u);
}

} // namespace
