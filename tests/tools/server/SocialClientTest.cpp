// The game's social core against the local server: a player joins a clan, loads it in a chain, asks it for lives
// and finds in the inbox the life that a member sent and the game's own gifts.

#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "game/app/AppUtils.h"
#include "gametool/LocalServer.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/transport/Reply.h"
#include "social/KelpSocialController.h"
#include "social/inbox/MessagesManager.h"
#include "social/records/SocialRecords.h"
#include "support/PlayerTest.h"

using namespace engine;
using Type = RequestInfo::RequestType;

namespace {

// The tag of a clan that the server holds without anyone founding it here. The checks below depend
// on what it starts with: the name "Warm Hearth" and ten robots, one of them BOT000001.
constexpr char Clan[] = "ORVANDEL1";

class SocialClientTest : public PlayerTest {
protected:
    SocialClientTest()
    {
        // The flag lives on the heap and the callback holds a share of it. If the wait of 30 runs
        // out, a login that ends later still writes to valid memory and not into a constructor
        // that has returned.
        const auto done = std::make_shared<bool>();
        GameServer::Instance().TryLogin([done] { *done = true; });
        EXPECT_TRUE(RunUntil([&] { return *done && GameServer::Instance().IsOnline(); }, 30));
    }

    /// A second player who helps, speaking to the server directly.
    Json AsHelper(const std::string& path, Json body)
    {
        // The server checks X-Signature, the Base64 of an HMAC-SHA1 over the body, so the key must
        // be the one in this server's data folder, and the signed text must be the text that is
        // posted.
        const std::string key = Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value();
        httplib::Client client(server.Url().substr(0, server.Url().size() - 1));
        const auto post = [&](const std::string& to, const Json& what, const std::string& session) {
            httplib::Headers headers = {{"X-Signature", ToBase64(HmacSha1(what.Dump(), key))}};
            if (!session.empty())
                headers.emplace("Authorization", "Session " + session);
            const auto answer = client.Post("/v2/" + to, headers, what.Dump(), "application/json");
            return answer ? Json::TryParse(answer->body).value_or(Json()) : Json();
        };
        // The helper logs in on the first call and keeps tag and session in the fixture. Later
        // calls therefore speak for the same account, and the test can compare senders with
        // helperTag.
        if (helperSession.empty()) {
            const Json login = post("link.login", Json::Object({{"token", ""}}), "")["data"];
            helperTag = login["usertag"].AsString();
            helperSession = login["session"].AsString();
        }
        // A caller cannot know the helper's tag before that login, so any "usertag" in the body is
        // just a placeholder and is overwritten. Other fields, such as "receivertag", go out as
        // given.
        if (body.IsObject() && body.Has("usertag"))
            body.Set("usertag", helperTag);
        return post(path, body, helperSession);
    }

    // Members are built in this order and before the constructor's body, so the server is already
    // there when the body logs in, and it is destroyed after the two references below it.
    gametool::LocalServer server;
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<MessagesManager> mailbox = MessagesManager::Instance();
    std::string helperTag, helperSession;
};

TEST_F(SocialClientTest, AJoinedClanLoadsInAChainAndItsHelpAndTheGamesGiftsReachTheInbox)
{
    bool joined = false;
    GameServer::Instance().PostJoinOrLeftClan(Clan, true, [&](const KelpGamesUserProfileResponse& answer) {
        joined = answer.IsOk() && answer.data && answer.data->clantag == Clan;
    });
    ASSERT_TRUE(RunUntil([&] { return joined; }, 10));
    // The helper joins before the profile is loaded. Otherwise the member list would be read with
    // eleven entries, and the wait for twelve below would run out.
    ASSERT_EQ(
        AsHelper("social.clanjoinleft", Json::Object({{"usertag", ""}, {"clantag", Clan}, {"join", true}}))["status"]
            .AsString(),
        "ok");

    social->TryGetMyProfile(true);
    ASSERT_TRUE(RunUntil([&] { return social->DictClanMemberInfo.size() == 12; }, 10))
        << "ten robots, the helper and the player";
    ASSERT_TRUE(social->MyClanInfoS);
    EXPECT_EQ(social->MyClanInfoS->name, "Warm Hearth");
    EXPECT_EQ(social->MyClanInfoS->member, 12);
    const std::optional<FriendInfo> robot = social->GetClanMemberInfoByUserTag("BOT000001");
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->FirstName, "Poppy");
    EXPECT_EQ(robot->PictureUrl, server.Url() + "avatars/BOT000001.png");

    // The player asks the clan; the helper answers the request that the chat shows.
    const std::string me = AppUtils::GetUserTag();
    // The timestamp names the request for lives. The newest line stands last in the answered chat,
    // so back() is the line just posted, and the helper must send exactly this text to answer it.
    std::string timestamp;
    GameServer::Instance().PostClanChatMsg(1, "usertag@;" + me + "@@usernick@;Me@@type@;1@@received@;0@@request@;5", "",
                                           Clan, [&](const KelpGamesClanChatMsgListResponse& answer) {
                                               if (answer.IsOk() && answer.data && !answer.data->arrclanchatmsg.empty())
                                                   timestamp = answer.data->arrclanchatmsg.back().timestamp;
                                           });
    ASSERT_TRUE(RunUntil([&] { return !timestamp.empty(); }, 10));
    ASSERT_EQ(AsHelper("social.postclansendlife",
                       Json::Object({{"clantag", Clan}, {"receivertag", me}, {"timestamp", timestamp}}))["status"]
                  .AsString(),
              "ok");
    ASSERT_TRUE(server.PutAdminMail(me, "A gift", "Thank you", {{"Coins", 100}, {"WoodenSpoon", 2}}));

    std::vector<std::shared_ptr<RequestInfo>> entries;
    bool heard = false;
    mailbox->OnMailsRequestsReady.Add([&](bool error, const MessagesManager::Entries& got) {
        heard = !error;
        entries = got;
    });
    mailbox->StartMailsMessagesReceiver();
    ASSERT_TRUE(RunUntil([&] { return heard; }, 10));
    // Two mails give three entries: one for the helper's life and one for each attachment of the
    // gift, in the order of the mails. The two gift entries share an Index because they belong to
    // the same mail.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->Type, Type::ClanSendToMe);
    ASSERT_TRUE(entries[0]->Sender);
    EXPECT_EQ(entries[0]->Sender->UserTag, helperTag);
    EXPECT_EQ(entries[1]->Type, Type::SysReward);
    EXPECT_EQ(entries[1]->Pack, "Coins;100");
    EXPECT_EQ(entries[2]->Pack, "WoodenSpoon;2");
    EXPECT_EQ(entries[1]->Index, entries[2]->Index) << "one mail, two attachments";
}

} // namespace
