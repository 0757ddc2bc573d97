// The social core against the local server, as a player in the game meets it.

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/Network.h"
#include "game/GameController.h"
#include "gametool/LocalServer.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "server/transport/Reply.h"
#include "social/KelpSocialController.h"
#include "social/inbox/MessagesManager.h"
#include "support/PlayerTest.h"

#include <random>

using namespace engine;

namespace {

constexpr char FallbackClan[] = "ORVANDEL1";
/// The real seconds that an answer of the server may take: a server of its own, built with the sanitizers on a loaded
/// machine, can take longer than a frame waits for it, and its answers then come after many frames.
constexpr double Patience = 60;

class SocialWithServerTest : public PlayerTest {
protected:
    SocialWithServerTest()
    {
        EXPECT_TRUE(RunInRealTimeUntil([] { return GameServer::Instance().IsOnline(); }, Patience));
        mailbox->OnMailsRequestsReady.Add(
            [this](bool error, const MessagesManager::Entries&) { fetched.push_back(error); });
    }

    static std::string Me() { return GameServer::Instance().GetUserTag(); }
    void LoadProfile()
    {
        social->MyProfileInfo.reset();
        social->TryGetMyProfile(true);
        ASSERT_TRUE(RunInRealTimeUntil([&] { return social->MyProfileInfo.has_value(); }, Patience));
        RunSeconds(1);
    }
    /// False when the fetch failed.
    bool Fetch()
    {
        const size_t before = fetched.size();
        mailbox->StartMailsMessagesReceiver();
        EXPECT_TRUE(RunInRealTimeUntil([&] { return fetched.size() > before; }, Patience));
        return !fetched.back();
    }
    void Switch(const std::string& path, const std::string& mode)
    {
        Files::Write(DataFolder() + "/switches.json", Json::Object({{path, mode}}).Dump()).OrThrow();
    }

    gametool::LocalServer server;
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<MessagesManager> mailbox = MessagesManager::Instance();
    std::vector<bool> fetched;
};

TEST_F(SocialWithServerTest, APlayerWhoJoinsAClanGetsItAndItsMembersAfterTheProfile)
{
    LoadProfile();
    EXPECT_EQ(social->MyProfileInfo->usertag, Me());
    EXPECT_EQ(social->MyClanTag(), "");
    EXPECT_FALSE(social->MyClanInfoS);

    bool joined = false;
    GameServer::Instance().PostJoinOrLeftClan(FallbackClan, true, [&](const KelpGamesUserProfileResponse& answer) {
        joined = answer.IsOk() && answer.data && answer.data->clantag == FallbackClan;
    });
    ASSERT_TRUE(RunInRealTimeUntil([&] { return joined; }, Patience));
    LoadProfile();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !social->DictClanMemberInfo.empty(); }, Patience));
    ASSERT_TRUE(social->MyClanInfoS);
    EXPECT_EQ(social->MyClanInfoS->clantag, FallbackClan);
    EXPECT_EQ(social->MyClanInfoS->member, static_cast<int>(social->DictClanMemberInfo.size()));
    EXPECT_TRUE(social->GetClanMemberInfoByUserTag(Me()));
    const std::optional<FriendInfo> robot = social->GetClanMemberInfoByUserTag("BOT000001");
    ASSERT_TRUE(robot);
    EXPECT_TRUE(robot->PictureUrl.starts_with("http")) << robot->PictureUrl;

    // The weekly ranking of players comes whole, and the unforced one is the same list.
    size_t ranked = 0;
    social->OnKelpGamesGlobalRanksPlayerListReady += [&](const FriendInfoMap& players) { ranked = players.size(); };
    EXPECT_TRUE(social->TryGetPersonalRankList(ListType::PersonalRankWeekGlobal, true));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return ranked > 0; }, Patience));
    EXPECT_GE(ranked, 60u);
}

TEST_F(SocialWithServerTest, AFaultAtAnyStepOfTheLoginChainKeepsWhatWasKnown)
{
    bool joined = false;
    GameServer::Instance().PostJoinOrLeftClan(
        FallbackClan, true, [&](const KelpGamesUserProfileResponse& answer) { joined = answer.IsOk(); });
    ASSERT_TRUE(RunInRealTimeUntil([&] { return joined; }, Patience));
    LoadProfile();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !social->DictClanMemberInfo.empty(); }, Patience));
    const size_t members = social->DictClanMemberInfo.size();
    Network::SetTimeouts(10, 1);

    for (const std::string path :
         {"social.requestuserprofile", "social.requestclaninfo", "social.requestclanmemberlist"}) {
        for (const std::string fault : {"down", "500", "GameError", "TokenExpire", "slow"}) {
            Switch(path, fault);
            social->TryGetMyProfile(true);
            RunSeconds(fault == "slow" ? 7 : 2);
            ASSERT_TRUE(social->MyProfileInfo) << path << " " << fault;
            EXPECT_EQ(social->MyProfileInfo->clantag, FallbackClan) << path << " " << fault;
            ASSERT_TRUE(social->MyClanInfoS) << path << " " << fault;
            EXPECT_EQ(social->MyClanInfoS->clantag, FallbackClan) << path << " " << fault;
            EXPECT_EQ(social->DictClanMemberInfo.size(), members) << path << " " << fault;
        }
    }
    // A friend list that never got through does not hold back the next one.
    Switch("social.requestfriendlist", "down");
    social->TryGetFriendsList(true);
    RunSeconds(2);
    EXPECT_FALSE(social->isRequestingFriendList);
}

TEST_F(SocialWithServerTest, EveryAttachmentOfTheGamesMailsPaysOnceWhateverTheServerDoes)
{
    LoadProfile();
    // The game gives up on an answer long before a slow server sends it.
    Network::SetTimeouts(10, 1);
    // Fifty mails of one to four attachments, each of a kind of its own within its mail.
    const std::vector<std::pair<std::string, BoosterType>> kinds = {{"Coins", BoosterType{}},
                                                                    {"PastryBag", BoosterType::PastryBag},
                                                                    {"OvenMitten", BoosterType::OvenMitten},
                                                                    {"CakeSpade", BoosterType::CakeSpade}};
    const auto balance = [&](size_t kind) {
        return kind == 0 ? Game().GetCoins() : Game().GetBoosterCount(kinds[kind].second);
    };
    std::mt19937 chance(19);
    std::vector<int> expected(kinds.size());
    for (size_t kind = 0; kind < kinds.size(); ++kind)
        expected[kind] = balance(kind);
    for (int mail = 0; mail < 50; ++mail) {
        std::vector<std::pair<std::string, int>> goods;
        const int count = 1 + static_cast<int>(chance() % 4);
        for (int i = 0; i < count; ++i) {
            goods.emplace_back(kinds[i].first, 10 * (mail + 1) + i);
            expected[i] += 10 * (mail + 1) + i;
        }
        ASSERT_TRUE(server.PutAdminMail(Me(), "Gift " + std::to_string(mail), "For you", goods));
    }

    const std::vector<std::string> faults = {"", "", "down", "500", "GameError", "TokenExpire", "slow"};
    int slow = 0;
    for (int round = 0; round < 40; ++round) {
        // The fetch asks again for the claims whose answers were lost. A server that refuses such a claim does so
        // for good, and no server refuses a claim that it answered before, so the faults come only with new claims.
        Switch("mails.acceptlifeorliferequest", "");
        if (!Fetch())
            continue;
        if (mailbox->AllIncomingRequests().empty() && mailbox->UnsettledClaimCount() == 0)
            break;
        for (const auto& entry : MessagesManager::Entries(mailbox->AllIncomingRequests())) {
            // Slow answers cost seconds each: a few are enough.
            std::string fault = faults[chance() % faults.size()];
            if (fault == "slow" && ++slow > 4)
                fault = "";
            Switch("mails.acceptlifeorliferequest", fault);
            std::optional<bool> ok;
            mailbox->AcceptMailAttachment(entry, [&](const BaseServerResponce& answer) { ok = answer.IsOk(); });
            ASSERT_TRUE(RunInRealTimeUntil([&] { return ok.has_value(); }, Patience));
        }
        // Now and then the game starts again, and takes up what it had taken and claimed.
        if (round % 3 == 2)
            KeyValueStore::Reload();
    }
    Switch("mails.acceptlifeorliferequest", "");
    // A slow answer that the game gave up on may still hold the server for a while, failing the next fetch or two.
    bool fetchedAll = false;
    for (int attempt = 0; attempt < 5 && !fetchedAll; ++attempt)
        fetchedAll = Fetch();
    ASSERT_TRUE(fetchedAll);
    RunSeconds(2);
    EXPECT_GT(slow, 0) << "answers came after the game gave up";
    for (size_t kind = 0; kind < kinds.size(); ++kind)
        EXPECT_EQ(balance(kind), expected[kind]) << kinds[kind].first << ": each attachment paid once";
    EXPECT_EQ(mailbox->ServerMailMessageListCount(), 0);
    EXPECT_EQ(mailbox->UnsettledClaimCount(), 0);
}

} // namespace
