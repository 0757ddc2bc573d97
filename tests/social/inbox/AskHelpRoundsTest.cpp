// A hundred rounds of asking the clan for lives and getting them, with two accounts against the local server: the
// game asks through the clan screen and takes each life in the lives inbox; a second account helps.

#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "server/ConstantsNetwork.h"
#include "server/GameServer.h"
#include "server/transport/Reply.h"
#include "social/KelpSocialController.h"
#include "social/clans/UIMyClanPopup.h"
#include "social/inbox/MessagesManager.h"
#include "social/inbox/UILivesInboxContainer.h"
#include "social/inbox/UILivesInboxPopup.h"
#include "social/inbox/UINotificationsPanel.h"
#include "support/PlayerTest.h"
#include "support/ServerPlayer.h"
#include "ui/windows/UIMainController.h"

#include <random>

using namespace engine;

namespace {

constexpr char Clan[] = "ORVANDEL1";
/// The real seconds that an answer of the server may take: a server of its own, built with the sanitizers on a loaded
/// machine, can take longer than a frame waits for it, and its answers then come after many frames.
constexpr double Patience = 60;

class AskHelpRoundsTest : public PlayerTest {
protected:
    AskHelpRoundsTest()
    {
        EXPECT_TRUE(RunInRealTimeUntil([] { return GameServer::Instance().IsOnline(); }, Patience));
        if (!Clock::IsVirtual())
            Clock::UseVirtual(Clock::UtcNow());
        town = gametool::StageTownScreen();
        Progress().MaxMatch3Level = 30;
        EXPECT_TRUE(helper.Ok("social.clanjoinleft",
                              Json::Object({{"usertag", helper.tag}, {"clantag", Clan}, {"join", true}})));
        bool joined = false;
        GameServer::Instance().PostJoinOrLeftClan(Clan, true,
                                                  [&](const BaseServerResponce& answer) { joined = answer.IsOk(); });
        EXPECT_TRUE(RunInRealTimeUntil([&] { return joined; }, Patience));
        social->TryGetMyProfile(true);
        EXPECT_TRUE(
            RunInRealTimeUntil([&] { return social->GetClanMemberInfoByUserTag(helper.tag).has_value(); }, Patience));
        Settle();
    }
    void Settle() { RunSeconds(1); }
    Json ProfileOf(const std::string& tag) const
    {
        return helper.Send("social.requestuserprofile", Json::Object({{"usertag", tag}}))["data"];
    }
    /// The game's newest open request for lives in the clan chat.
    std::string NewestRequest() const
    {
        std::string timestamp;
        const Json chat = helper.Send("social.requestclanchatmsg", Json::Object({{"clantag", Clan}}));
        for (const Json& line : chat["data"]["arrclanchatmsg"].Items())
            if (const std::string text = line["msgcontent"].AsString();
                text.find("usertag@;" + Me() + "@@") != std::string::npos &&
                text.find("@@type@;1@@") != std::string::npos)
                timestamp = line["timestamp"].AsString();
        return timestamp;
    }
    static std::string Me() { return GameServer::Instance().GetUserTag(); }

    gametool::LocalServer server;
    ServerPlayer helper{server.Url(), Files::Read(DataFolder() + "/" + ConstantsNetwork::KeyFileName).value()};
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<UIGameWindow> town;
};

TEST_F(AskHelpRoundsTest, AHundredRoundsOfAskingAndHelpingPayEveryLifeOnce)
{
    const auto clanPopup = UIMainController::Instance()->GetWindow<UIMyClanPopup>(UIMyClanPopup::NameId);
    const auto inbox = UIMainController::Instance()->GetWindow<UILivesInboxPopup>("LivesInboxPopup");
    std::mt19937 chance(7);
    constexpr int Rounds = 100;
    int paid = 0, lostAnswers = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        // The game asks through the clan screen.
        clanPopup->SetData(Clan);
        clanPopup->OpenWindow();
        // Its countdown ends the wait of the last request at its next tick.
        RunSeconds(2.5);
        const std::string before = NewestRequest();
        clanPopup->OnClickButtonRequestLife(1);
        ASSERT_TRUE(RunInRealTimeUntil([&] { return NewestRequest() != before; }, Patience));
        clanPopup->CloseWindow();
        // The other player helps.
        ASSERT_TRUE(
            helper.Ok("social.postclansendlife",
                      Json::Object({{"clantag", Clan}, {"receivertag", Me()}, {"timestamp", NewestRequest()}})));

        // The game takes the life in the inbox, below the limit; now and then the answer is lost and the row is
        // clicked again.
        if (Game().IsHeartsLimitReached())
            Game().RemoveOneHeart();
        const int hearts = Game().GetHearts();
        inbox->OpenPopup();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return inbox->RequestsContainer->Count() == 1; }, Patience));
        const Ref<UIRequestItem> row = inbox->RequestsContainer->GetAllItems().begin()->second;
        const std::string fault = chance() % 5 == 0 ? (chance() % 2 ? "down" : "500") : "";
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"mails.acceptlifeorliferequest", fault}}).Dump())
            .OrThrow();
        row->OnButtonClick();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return row->IsInteractable() || !row; }, Patience));
        if (!fault.empty()) {
            ++lostAnswers;
            EXPECT_EQ(Game().GetHearts(), hearts);
            Files::Write(DataFolder() + "/switches.json", "{}").OrThrow();
            row->OnButtonClick();
        }
        RunInRealTimeUntil([&] { return Game().GetHearts() > hearts; }, Patience);
        // Time for a second payment, if any.
        RunSeconds(4);
        paid += Game().GetHearts() - hearts;
        EXPECT_EQ(Game().GetHearts(), hearts + 1) << "one life";
        inbox->CloseWindow();
        Settle();
        // The clan lets a member ask again four hours later.
        Clock::Jump(TimeSpan::FromMinutes(4 * 60 + 1));
    }
    EXPECT_EQ(paid, Rounds);
    EXPECT_GT(lostAnswers, 0);
    EXPECT_EQ(ProfileOf(Me())["livesreceived"].AsInt(), Rounds);
    EXPECT_EQ(ProfileOf(helper.tag)["livesdonated"].AsInt(), Rounds);
    bool fetched = false;
    MessagesManager::Instance()->OnMailsRequestsReady.Add(
        [&](bool, const MessagesManager::Entries&) { fetched = true; });
    MessagesManager::Instance()->StartMailsMessagesReceiver();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return fetched; }, Patience));
    EXPECT_EQ(MessagesManager::Instance()->ServerMailMessageListCount(), 0) << "no life left in the mailbox";
    EXPECT_EQ(MessagesManager::Instance()->UnsettledClaimCount(), 0);
}

} // namespace
