// Taking a mail when its answer is lost: after the game gave up on a slow server, and when the game ends between
// the request and its answer.

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/Network.h"
#include "game/GameController.h"
#include "gametool/LocalServer.h"
#include "server/GameServer.h"
#include "server/transport/BaseServerResponce.h"
#include "server/transport/Reply.h"
#include "social/KelpSocialController.h"
#include "social/inbox/MessagesManager.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

class MailClaimsTest : public PlayerTest {
protected:
    MailClaimsTest()
    {
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
        social->TryGetMyProfile(true);
        EXPECT_TRUE(RunUntil([&] { return social->MyProfileInfo.has_value(); }, 10));
    }

    static std::string Me() { return GameServer::Instance().GetUserTag(); }
    /// A slow server does the work at once and answers five seconds later; while it is switched so, the game gives up
    /// on an answer after a second without one. Other requests keep the usual limits, which a server that is held up
    /// for a while still meets, and wait behind the slow answers, which take the slots that a player's requests get.
    static void Switch(const std::string& mode)
    {
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"mails.acceptlifeorliferequest", mode}}).Dump())
            .OrThrow();
        if (mode == "slow")
            Network::SetTimeouts(10, 1);
        else
            Network::SetTimeouts(10, 30);
    }
    Ref<MessagesManager> Mailbox() const { return MessagesManager::Instance(); }
    /// Fetches and waits for the answer and for the claims asked again with it.
    void Fetch()
    {
        bool answered = false;
        Mailbox()->OnMailsRequestsReady.Add([&](bool, const MessagesManager::Entries&) { answered = true; });
        Mailbox()->StartMailsMessagesReceiver();
        ASSERT_TRUE(RunUntil([&] { return answered; }, 20));
        Mailbox()->OnMailsRequestsReady.Clear();
        RunSeconds(1);
    }
    /// Takes the entry as the inbox does; the mailbox pays before it answers "ok".
    bool Take(const std::shared_ptr<RequestInfo>& entry)
    {
        std::optional<bool> ok;
        Mailbox()->AcceptMailAttachment(entry, [&](const BaseServerResponce& answer) { ok = answer.IsOk(); });
        EXPECT_TRUE(RunUntil([&] { return ok.has_value(); }, 20));
        return ok.value_or(false);
    }

    gametool::LocalServer server;
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(MailClaimsTest, AnAnswerThatCameAfterTheGameGaveUpIsAskedForAgainAndPaidOnce)
{
    const int coins = Game().GetCoins();
    ASSERT_TRUE(server.PutAdminMail(Me(), "One", "", {{"Coins", 100}}));
    ASSERT_TRUE(server.PutAdminMail(Me(), "Two", "", {{"Coins", 20}}));
    Fetch();
    const MessagesManager::Entries entries = Mailbox()->AllIncomingRequests();
    ASSERT_EQ(entries.size(), 2u);

    // The server takes both mails, and answers after the game has given up.
    Switch("slow");
    EXPECT_FALSE(Take(entries[0]));
    EXPECT_FALSE(Take(entries[1]));
    EXPECT_EQ(Game().GetCoins(), coins);
    EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 2);
    Switch("");

    // A row clicked again asks with its claim, which the server serves once it has sent the late answers, and the
    // inbox pays.
    EXPECT_TRUE(Take(entries[0]));
    EXPECT_EQ(Game().GetCoins(), coins + 100);
    // The other is settled with the next fetch, by what its claim saved.
    Fetch();
    EXPECT_EQ(Game().GetCoins(), coins + 120);
    EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 0);
    EXPECT_TRUE(Mailbox()->AllIncomingRequests().empty());
    Fetch();
    EXPECT_EQ(Game().GetCoins(), coins + 120) << "nothing is paid twice";
    EXPECT_FALSE(Take(entries[1])) << "nor by a click on a row that stayed";
    EXPECT_EQ(Game().GetCoins(), coins + 120);
}

TEST_F(MailClaimsTest, AGameThatEndsBeforeTheAnswerAsksAgainAfterItStartsAndPaysOnce)
{
    const int spoons = Game().GetBoosterCount(BoosterType::PastryBag);
    ASSERT_TRUE(server.PutAdminMail(Me(), "Gift", "", {{"PastryBag", 3}}));
    Fetch();
    ASSERT_EQ(Mailbox()->AllIncomingRequests().size(), 1u);
    Switch("slow");
    bool paidByGoneGame = false;
    Mailbox()->AcceptMailAttachment(Mailbox()->AllIncomingRequests().front(),
                                    [&](const BaseServerResponce& answer) { paidByGoneGame = answer.IsOk(); });
    RunFrames(2);
    // The game ends while the server takes the mail; what was saved before the request stays.
    DestroyImmediately(Mailbox()->Owner());
    KeyValueStore::Reload();
    Switch("");
    // The late answer comes to a game that is gone.
    ASSERT_TRUE(RunInRealTimeUntil([] { return Network::PendingRequests() == 0; }, 60));
    RunFrames(2);
    EXPECT_FALSE(paidByGoneGame);
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag), spoons);

    // The game starts again.
    EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 1);
    Fetch();
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag), spoons + 3);
    EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 0);
    EXPECT_TRUE(Mailbox()->AllIncomingRequests().empty());
    KeyValueStore::Reload();
    Fetch();
    EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag), spoons + 3);
}

TEST_F(MailClaimsTest, AClaimThatNeverReachedTheServerTakesTheMailWhenAskedAgain)
{
    int coins = Game().GetCoins();
    for (const char* fault : {"down", "500"}) {
        ASSERT_TRUE(server.PutAdminMail(Me(), "Gift", "", {{"Coins", 40}}));
        Fetch();
        ASSERT_EQ(Mailbox()->AllIncomingRequests().size(), 1u) << fault;
        Switch(fault);
        EXPECT_FALSE(Take(Mailbox()->AllIncomingRequests().front())) << fault;
        Switch("");
        // The mail is still open on the server; its claim, asked again with the fetch, takes it.
        Fetch();
        coins += 40;
        EXPECT_EQ(Game().GetCoins(), coins) << fault;
        EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 0) << fault;
        Fetch();
        EXPECT_TRUE(Mailbox()->AllIncomingRequests().empty()) << fault;
    }
}

TEST_F(MailClaimsTest, AnAttachmentTakenWhileTheSaveIsHeldBackIsPaidOnceWhereverTheGameEnds)
{
    const struct {
        const char* when;
        bool savedBeforeTheEnd;
    } cases[] = {{"ended before the coins were saved", false}, {"ended after a later save", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.when);
        const int coins = Game().GetCoins();
        const int bags = Game().GetBoosterCount(BoosterType::PastryBag);
        ASSERT_TRUE(server.PutAdminMail(Me(), "Two gifts", "", {{"Coins", 30}, {"PastryBag", 2}}));
        Fetch();
        ASSERT_EQ(Mailbox()->AllIncomingRequests().size(), 2u);

        // In a level or a cutscene the game's save waits; the first attachment is taken meanwhile.
        Storage().WaitForReapply = true;
        EXPECT_TRUE(Take(Mailbox()->AllIncomingRequests().front()));
        EXPECT_EQ(Game().GetCoins(), coins + 30);
        Storage().WaitForReapply = false;
        if (each.savedBeforeTheEnd)
            ASSERT_TRUE(Storage().SaveAll(false));
        Restart();
        KeyValueStore::Reload();

        Fetch();
        EXPECT_EQ(Game().GetCoins(), coins + 30) << "paid once";
        EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 0);
        ASSERT_EQ(Mailbox()->AllIncomingRequests().size(), 1u) << "the taken attachment stays out";
        EXPECT_TRUE(Take(Mailbox()->AllIncomingRequests().front()));
        EXPECT_EQ(Game().GetBoosterCount(BoosterType::PastryBag), bags + 2);
        Restart();
        KeyValueStore::Reload();
        Fetch();
        EXPECT_EQ(Game().GetCoins(), coins + 30);
        EXPECT_TRUE(Mailbox()->AllIncomingRequests().empty());
    }
}

TEST_F(MailClaimsTest, ADamagedClaimsRecordKeepsWhatCanBeReadAndTheRestAside)
{
    const int coins = Game().GetCoins();
    ASSERT_TRUE(server.PutAdminMail(Me(), "One", "", {{"Coins", 100}}));
    ASSERT_TRUE(server.PutAdminMail(Me(), "Two", "", {{"Coins", 20}}));
    Fetch();
    Switch("slow");
    for (const auto& entry : MessagesManager::Entries(Mailbox()->AllIncomingRequests()))
        EXPECT_FALSE(Take(entry));
    ASSERT_EQ(Mailbox()->UnsettledClaimCount(), 2);

    // The claim of the 20 coins is damaged on the disk; the record no longer reads as a whole.
    std::string text = KeyValueStore::GetString("MailClaims");
    const size_t amount = text.find(R"("amount":20)");
    ASSERT_NE(amount, std::string::npos);
    text.replace(amount, 11, R"("amount":2#)");
    KeyValueStore::SetString("MailClaims", text);
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    KeyValueStore::Reload();
    Switch("");

    Fetch();
    EXPECT_EQ(Game().GetCoins(), coins + 100) << "the readable claim is paid";
    EXPECT_EQ(Mailbox()->UnsettledClaimCount(), 0);
    EXPECT_EQ(KeyValueStore::GetString("MailClaims.damaged"), text) << "the damaged text is kept";
    Restart();
    KeyValueStore::Reload();
    Fetch();
    EXPECT_EQ(Game().GetCoins(), coins + 100) << "and paid once";
    EXPECT_EQ(KeyValueStore::GetString("MailClaims.damaged"), text);
}

} // namespace
