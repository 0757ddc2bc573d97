// A tournament week against the local server, played through the town's buttons: the player enters, wins stars,
// climbs the group, and at the end claims the box of the place and the coins of the clan's place once each.

#include "core/DateTimeUtils.h"
#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/Network.h"
#include "events/daily/DailyBonusController.h"
#include "events/tournaments/UIEventClanTournament.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Script.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "server/GameServer.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "support/PlayerTest.h"
#include "ui/windows/UIMainController.h"

#include <thread>

using namespace engine;

namespace {

constexpr std::int64_t Week = 7 * 86400;

class TournamentWeekTest : public PlayerTest {
protected:
    TournamentWeekTest()
    {
        // The server keeps the real calendar, so the game's clock starts there too.
        const auto real = std::chrono::system_clock::now().time_since_epoch();
        Clock::Jump(TimeSpan::FromSeconds(static_cast<double>(
            std::chrono::duration_cast<std::chrono::seconds>(real).count() - DateTimeUtils::GetCurrentTime())));
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
        town = gametool::StageTownScreen();
        DailyBonusController::CreateInstance(true);
        Progress().MaxMatch3Level = Progress().Match3Level = 40;
        KeyValueStore::DeleteKey(UIEventStarTournament::PreRankKey);
        Schedule(0);
    }

    static void Schedule(std::int64_t shift)
    {
        Files::Write(DataFolder() + "/tournaments.json", Json::Object({{"shift", shift}, {"robots", 49}}).Dump())
            .OrThrow();
    }
    /// Wins stars, and stores the save on the server as the game does after a level.
    void GainStars(int stars)
    {
        Progress().AddCurrency(stars, SoftCurrencyType::Stars);
        ASSERT_TRUE(Storage().SaveAll());
        RunSeconds(2);
    }
    Ref<UIEventStarTournament> Star()
    {
        return UIMainController::Instance()->GetWindow<UIEventStarTournament>(UIEventStarTournament::NameId);
    }
    Ref<UIEventClanTournament> Clan()
    {
        return UIMainController::Instance()->GetWindow<UIEventClanTournament>(UIEventClanTournament::NameId);
    }
    /// The town and the controllers of a game started again.
    void StartAgain()
    {
        RunSeconds(3);
        town = gametool::StageTownScreen();
        // A town screen that outlived the killed game is taken up by the new one.
        Game().GameUI = town;
        social = KelpSocialController::CreateInstance(true);
        if (!DailyBonusController::HasInstance())
            DailyBonusController::CreateInstance(true);
    }
    Ref<UIOpenGiftBoxPopup> Box()
    {
        return UIMainController::Instance()->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId);
    }
    /// The star tournament's place, from opening the window at the town's button to its climb's end.
    int StarPlace()
    {
        gametool::Play("tap StarTour");
        EXPECT_TRUE(RunUntil([&] { return !Star()->globalPlayerList.empty(); }, 10));
        RunSeconds(8);
        return Star()->PlayerRank();
    }
    /// Claims, and closes the gift box that comes; the coins that it paid, or -1 when no box came.
    int ClaimAndOpen(const std::string& claim, double wait = 10)
    {
        const int coins = Game().GetCoins();
        gametool::Play("tap " + claim);
        if (!RunUntil([&] { return Box()->IsWindowVisible(); }, wait))
            return -1;
        RunSeconds(2);
        Box()->CloseWindow();
        RunSeconds(3);
        return Game().GetCoins() - coins;
    }

    gametool::LocalServer server;
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    Ref<UIGameWindow> town;
};

TEST_F(TournamentWeekTest, TheOwnRowClimbsAndTheEndPaysThePlacesBoxOnce)
{
    Game().InitStarTourEvent();
    ASSERT_TRUE(RunUntil([&] { return social->StarTourEventState == SocialEventState::Opening; }, 10));
    GainStars(0);
    // A won level enters the player, and from then on the star button opens the ranking.
    town->OnStarTourPreWarmPopupClosed({PopupCallbackType::Accepted});
    ASSERT_TRUE(RunUntil([&] { return Progress().StarEventTour == SocialEventState::Opening; }, 10));
    const int first = StarPlace();
    EXPECT_EQ(Star()->globalPlayerList.size(), 50u);
    gametool::Play("tap EventStarTournamentPopup/Panel/Close");
    RunSeconds(1);
    EXPECT_FALSE(Star()->IsWindowVisible());

    GainStars(3000);
    const int second = StarPlace();
    EXPECT_LT(second, first);
    EXPECT_EQ(second, 1);
    gametool::Play("tap EventStarTournamentPopup/Panel/Close");
    RunSeconds(1);

    // A week later the check tells of the past end, and opening the window finishes the tournament.
    Schedule(Week);
    Clock::Jump(TimeSpan::FromSeconds(Week));
    Game().InitStarTourEvent();
    RunSeconds(2);
    EXPECT_EQ(StarPlace(), 1);
    EXPECT_EQ(social->StarTourEventState, SocialEventState::Finished);
    EXPECT_EQ(ClaimAndOpen("EventStarTournamentPopup/Claim"), 600) << "the big box of the first place";
    EXPECT_EQ(Progress().StarEventTour, SocialEventState::PreOpenCountDown);

    // A second claim, also after the game was killed and started again, opens no box.
    Star()->ClaimStarTourRewards();
    RunSeconds(3);
    EXPECT_FALSE(Box()->IsWindowVisible());
    gametool::Play("tap EventStarTournamentPopup/Panel/Close");
    Restart();
    RunUntil([] { return GameServer::Instance().IsOnline(); }, 10);
    std::optional<bool> paid;
    GameServer::Instance().CommonRemoteTrigger(
        RemoteTriggerType::ClaimStarTour,
        [&](const RemoteTriggerResponse& answer) { paid = answer.IsOk() && answer.data && answer.data->tagbool; });
    ASSERT_TRUE(RunUntil([&] { return paid.has_value(); }, 10));
    EXPECT_FALSE(*paid);
}

TEST_F(TournamentWeekTest, AClanInTheTopFiveClaimsItsCoinsOnce)
{
    bool joined = false;
    GameServer::Instance().PostJoinOrLeftClan(
        "ORVANDEL1", true, [&](const KelpGamesUserProfileResponse& answer) { joined = answer.IsOk(); });
    ASSERT_TRUE(RunUntil([&] { return joined; }, 10));
    social->TryGetMyProfile(true);
    ASSERT_TRUE(RunUntil([&] { return social->MyClanInfoS.has_value(); }, 10));
    GainStars(0);
    Game().InitClanTourEvent();
    ASSERT_TRUE(RunUntil([&] { return social->ClanTourEventState == SocialEventState::Opening; }, 10));
    EXPECT_FALSE(social->ClanTournamentEnrolledThisWeek);

    // The player enters the clan from the pre-warm popup that the clan button opens, and the clan window follows.
    town->OnClickClanTournament();
    gametool::Play("tap EventPreWarmPopup/Attend");
    ASSERT_TRUE(RunUntil([&] { return Clan()->IsWindowVisible(); }, 10));
    EXPECT_TRUE(social->ClanTournamentEnrolledThisWeek);
    gametool::Play("tap EventClanTournamentPopup/Panel/Close");
    RunSeconds(1);
    GainStars(20000);

    Schedule(Week);
    Clock::Jump(TimeSpan::FromSeconds(Week));
    Game().InitClanTourEvent();
    RunSeconds(2);
    town->OnClickClanTournament();
    ASSERT_TRUE(RunUntil([&] { return Clan()->ShownState() == SocialEventState::Finished; }, 10));
    RunSeconds(3);
    EXPECT_EQ(Clan()->ClanRank(), 1);
    // A server started again has forgotten the session: the claim logs in again and is sent once more.
    server.Restart();
    EXPECT_EQ(ClaimAndOpen("EventClanTournamentPopup/Claim", 60), 6000);

    Clan()->ClaimClanTourRewards();
    RunSeconds(3);
    EXPECT_FALSE(Box()->IsWindowVisible());
}

TEST_F(TournamentWeekTest, AClaimWhoseAnswerIsLostToAKilledGamePaysOnceAfterTheRestart)
{
    Game().InitStarTourEvent();
    ASSERT_TRUE(RunUntil([&] { return social->StarTourEventState == SocialEventState::Opening; }, 10));
    GainStars(0);
    town->OnStarTourPreWarmPopupClosed({PopupCallbackType::Accepted});
    ASSERT_TRUE(RunUntil([&] { return Progress().StarEventTour == SocialEventState::Opening; }, 10));
    GainStars(3000);
    Schedule(Week);
    Clock::Jump(TimeSpan::FromSeconds(Week));
    Game().InitStarTourEvent();
    RunSeconds(2);
    ASSERT_EQ(StarPlace(), 1);

    // The server grants the claim and answers late: the game gives up on the answer, and is killed.
    Files::Write(DataFolder() + "/switches.json", Json::Object({{"social.remotetrigger", "slow"}}).Dump()).OrThrow();
    Network::SetTimeouts(10, 1);
    const int coins = Game().GetCoins();
    gametool::Play("tap EventStarTournamentPopup/Claim");
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        RunFrames(1);
    }
    EXPECT_FALSE(Box()->IsWindowVisible());
    Restart();
    Network::SetTimeouts(10, 30);
    Files::Write(DataFolder() + "/switches.json", "{}").OrThrow();
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
    ASSERT_EQ(Game().GetCoins(), coins);

    // The next check tells of the next week, and the claim kept in the save is sent again and its box comes.
    StartAgain();
    Game().InitStarTourEvent();
    ASSERT_TRUE(RunUntil([&] { return Box()->IsWindowVisible(); }, 10)) << "the claimed box never came";
    RunSeconds(2);
    Box()->CloseWindow();
    RunSeconds(3);
    EXPECT_EQ(Game().GetCoins() - coins, 600);

    // Paid once: neither a later check after another restart nor a claim of that week pays again.
    Restart();
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
    StartAgain();
    Game().InitStarTourEvent();
    RunSeconds(3);
    EXPECT_FALSE(Box()->IsWindowVisible());
    Star()->ClaimStarTourRewards();
    RunSeconds(3);
    EXPECT_FALSE(Box()->IsWindowVisible());
    EXPECT_EQ(Game().GetCoins() - coins, 600);
}

} // namespace
