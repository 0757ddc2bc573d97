// The star and clan tournament windows against answers that the tests choose: the rankings, the own row's climb, the
// rewards by place, the claims and the ways out.

#include <atomic>
#include <chrono>
#include <thread>

#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Format.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/Network.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/daily/DailyBonusController.h"
#include "events/pass/UIZephyPassPopup.h"
#include "events/pass/ZephyPassController.h"
#include "events/tournaments/UIEventClanTournament.h"
#include "events/tournaments/UIEventPreWarmPopup.h"
#include "events/tournaments/UIEventStarTournament.h"
#include "events/tournaments/UIStarEventInfoPopup.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "player/ProgressData.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "social/SocialServerTest.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/animation/UITweenMoveAnimation.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

// Builds the ranking answer that the windows are fed. myPlace counts from 1 while the loop counts
// from 0, so Players(30, 4) gives the own tag to i = 3, with nick "Nick3" and score 997. Scores
// fall by one a row, so the list order and the score order agree. A myPlace outside 1 to count
// leaves the own player out.
Json Players(int count, int myPlace)
{
    std::vector<Json> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(Json::Object({{"usertag", i + 1 == myPlace ? AppUtils::GetUserTag() : "P" + std::to_string(i)},
                                     {"nick", "Nick" + std::to_string(i)},
                                     {"totalscore", 1000 - i}}));
    return Json::Object({{"arrfriendinfo", Json::Array(std::move(rows))}});
}

// Builds the data of a claim's answer. The tests send kind 5 for the star window and kind 6 for
// the clan window; paid decides whether the claim is granted or refused. The other two fields are
// fixed, as no test varies them.
Json Trigger(int kind, bool paid)
{
    return Json::Object({{"triggertype", kind}, {"tagbool", paid}, {"taglong", 3}, {"tagstring", "T_0_3"}});
}

// Fixture for both windows. A test sets the state in the controller and in the player's progress,
// chooses the server's answers, opens a window, then checks what it shows, what was sent and what
// it reported on closing.
class TournamentWindowsTest : public SocialServerTest {
protected:
    // The members below are initialised before this body runs, so social can be used here. Both
    // countdowns end a day ahead, so a tournament stays open unless a test moves its end into the
    // past.
    TournamentWindowsTest()
    {
        gametool::StageTownScreen();
        DailyBonusController::CreateInstance(true);
        Progress().MaxMatch3Level = 80;
        social->StarTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + 86400;
        social->ClanTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() + 86400;
    }

    Ref<UIEventStarTournament> Star()
    {
        return manager->GetWindow<UIEventStarTournament>(UIEventStarTournament::NameId);
    }
    Ref<UIEventClanTournament> Clan()
    {
        return manager->GetWindow<UIEventClanTournament>(UIEventClanTournament::NameId);
    }
    // Tells whether a named part of a window is active. A plain name such as "Wait" is searched
    // for at any depth. In "Panel/Close" only "Panel" is searched for that way, and "Close" is
    // then looked up from it. A part that doesn't exist counts as not shown.
    bool Shows(const Ref<UIBaseWindow>& window, const std::string& name)
    {
        const auto slash = name.find('/');
        Ref<SceneObject> found = window->Owner()->FindDescendant(name.substr(0, slash));
        // The check for npos matters: npos + 1 wraps to 0, so a name without a slash would be
        // looked up a second time, whole, beneath the object already found.
        if (found && slash != std::string::npos)
            found = found->Find(name.substr(slash + 1));
        return found && found->IsActive();
    }
    // Sets the state in the controller as well as in the window, since both are read and checked
    // later. Each result of closing is appended to reports, which isn't cleared here, so a second
    // opening adds to the first one's entries.
    void OpenStar(SocialEventState state)
    {
        social->StarTourEventState = state;
        Star()->SetData(state);
        Star()->OpenPopup([this](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); },
                          false);
    }
    /// The tags of the star ranking's rows in order, the own one marked.
    std::vector<std::string> StarRows()
    {
        // The rows are read as children of the list, so the order is the one on screen, climb
        // included, and not that of globalPlayerList.
        std::vector<std::string> rows;
        // Rows that were replaced can still hang under the list after being destroyed. They are
        // passed over, or a redraw of 30 rows could be counted as more.
        for (const Ref<SceneObject>& row : Star()->Owner()->FindDescendant("Content")->Children())
            if (!row->IsDestroyed())
                rows.push_back(row->GetComponent<UIGlobalRankPlayerItem>()->Profile()->usertag);
        return rows;
    }
    /// The path's first answer, `first`, waits until the test lets it go; every later one, `later`, follows it.
    struct Held {
        // Both fields are atomic because the server's handler and the test touch them from
        // different threads: the handler counts requests and waits, the test watches the count and
        // sets the release.
        std::atomic<int> arrived = 0;
        std::atomic<bool> released = false;
    };
    // Installs the route and returns the switch that frees the first answer. The handler holds its
    // own shared pointer and its own copies of both texts, so they outlive the test's locals
    // should a request still be running.
    std::shared_ptr<Held> Hold(const std::string& path, std::string first, std::string later)
    {
        auto held = std::make_shared<Held>();
        server.Route("/v2/" + path, [held, first, later](const LoopbackServer::Request&) {
            using namespace std::chrono_literals;
            // The increment returns the old count in one atomic step, so exactly one request sees
            // 0 and becomes the held one, even when two arrive together.
            if (held->arrived++ == 0) {
                // The wait is bounded at 2000 times 5 ms, about ten seconds, so a test that fails
                // before releasing the answer doesn't block the server for good.
                for (int waits = 0; !held->released && waits < 2000; ++waits)
                    std::this_thread::sleep_for(5ms);
                return LoopbackServer::Response{first};
            }
            // Later answers pause too, which gives the released first answer a chance to land
            // while the newer request is still out. That is the overlap the test is after.
            std::this_thread::sleep_for(200ms);
            return LoopbackServer::Response{later};
        });
        return held;
    }
    // Only asks whether the gift box popup is visible; it opens nothing itself.
    bool OpenGiftBox() { return manager->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId)->IsWindowVisible(); }

    Ref<UIMainController> manager = UIMainController::Instance();
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
    // The results of closing, oldest first, from whichever window a test opened with a recording
    // callback. Comparing the whole vector also catches a callback that fires twice.
    std::vector<PopupCallbackType> reports;
};

// Follows the own row through two openings, the second starting from the rank that the first one
// stored.
TEST_F(TournamentWindowsTest, TheOwnRowClimbsFromItsLastPlaceAndANewDisplayReplacesTheRows)
{
    // A rank left in the store would change where the climb starts, so it is removed before the
    // window opens.
    KeyValueStore::DeleteKey(UIEventStarTournament::PreRankKey);
    Answer("social.personalrank", Players(30, 4));
    OpenStar(SocialEventState::Opening);
    ASSERT_EQ(Sent("social.personalrank").at(0)["listtype"].AsInt(), 12);
    Settle();
    // Nothing was stored, so the row starts at the bottom and climbs the long way to its place.
    const Ref<UIGlobalRankPlayerItem> mine = Star()->globalPlayerList.at(3);
    // The list holds the players by rank, so place 4 is at index 3, but on screen the row still
    // stands last: sibling 29 of 30.
    EXPECT_EQ(mine->Owner()->SiblingIndex(), 29);
    gametool::Wait(6);
    EXPECT_EQ(mine->Owner()->SiblingIndex(), 3);
    EXPECT_EQ(mine->Owner()->Parent()->Name(), "Content");
    // The stored rank counts from 1, so it is 4 where the sibling index is 3. The next opening
    // begins its climb from this value.
    EXPECT_EQ(KeyValueStore::GetInt(UIEventStarTournament::PreRankKey), 4);
    EXPECT_FALSE(Shows(Star(), "Wait"));
    EXPECT_TRUE(Shows(Star(), "PlayOn"));
    EXPECT_TRUE(Shows(Star(), "Panel/Close"));

    // The next opening climbs from 4 to 2, the short way, and the focus coming back leaves the climb alone.
    Answer("social.personalrank", Players(30, 2));
    Star()->CloseWindow();
    Settle();
    OpenStar(SocialEventState::Opening);
    Settle();
    // Focus arrives in the middle of the climb. The checks after the wait show that the row still
    // reaches its place and that the new rank is still stored.
    Star()->OnApplicationFocus(true);
    gametool::Wait(7);
    const std::vector<std::string> rows = StarRows();
    ASSERT_EQ(rows.size(), 30u) << "the rows are replaced, not added to";
    EXPECT_EQ(rows[1], AppUtils::GetUserTag());
    EXPECT_EQ(Star()->globalPlayerList.size(), 30u);
    EXPECT_EQ(KeyValueStore::GetInt(UIEventStarTournament::PreRankKey), 2);
}

// Checks the reward tables at their edges, and that a preset pack exists exactly for the places
// that earn something.
TEST_F(TournamentWindowsTest, PlacesMapToTheirRewardsAndPacks)
{
    // Each entry holds the place, the picture's index and the pack's name. Places 1 to 3 have a
    // pack of their own, and 4 and 10 are the two ends of a shared one. 0 and 11 lie just outside
    // and give -1 and an empty name.
    const std::vector<std::tuple<int, int, std::string>> cases = {{1, 0, "StarTourReward_Big"},
                                                                  {2, 1, "StarTourReward_Medium"},
                                                                  {3, 2, "StarTourReward_Small"},
                                                                  {4, 3, "StarTourReward_StarTour"},
                                                                  {10, 3, "StarTourReward_StarTour"},
                                                                  {11, -1, ""},
                                                                  {0, -1, ""}};
    for (const auto& [rank, picture, pack] : cases) {
        EXPECT_EQ(UIEventStarTournament::RewardPicture(rank), picture) << rank;
        EXPECT_EQ(UIEventStarTournament::RewardPackName(rank), pack) << rank;
        EXPECT_EQ(static_cast<bool>(Star()->GetPresetPack(rank)), !pack.empty()) << rank;
    }
    // Clan places pay coins down to the fifth. Place 6 is the first that pays nothing, and for it
    // the window must offer no pack at all.
    const std::vector<std::pair<int, int>> coins = {{1, 6000}, {2, 3000}, {3, 2000}, {4, 1500}, {5, 1000}, {6, 0}};
    for (const auto& [rank, amount] : coins) {
        EXPECT_EQ(UIEventClanTournament::RewardCoins(rank), amount) << rank;
        EXPECT_EQ(static_cast<bool>(Clan()->GetPresetPack(rank)), amount > 0) << rank;
    }
}

// Place 10 is the last one with a reward, so the claim waits for the button. The same window is
// then taken through a refused claim, a paid one and the closing.
TEST_F(TournamentWindowsTest, AFinishedTournamentClaimsOnceAndCanAlwaysBeClosed)
{
    // The stored progress is set apart from the state that OpenStar passes on, because the claim
    // is judged below by how this value moves.
    Progress().StarEventTour = SocialEventState::Finished;
    Answer("social.personalrank", Players(20, 10));
    // A refusal is a well-formed answer whose tagbool is false. It carries neither taglong nor
    // tagstring, so the claim has to cope without them.
    Answer("social.remotetrigger", Json::Object({{"triggertype", 5}, {"tagbool", false}}));
    OpenStar(SocialEventState::Finished);
    Settle();
    EXPECT_TRUE(Shows(Star(), "Claim"));
    EXPECT_TRUE(Shows(Star(), "Panel/Close")) << "a claim may be refused, so the window still closes";
    EXPECT_FALSE(Shows(Star(), "PlayOn"));
    EXPECT_TRUE(Sent("social.remotetrigger").empty()) << "place 10 claims by the button";

    // Play on works only while the tournament runs; a refused claim changes nothing.
    Star()->OnClickBottomButton();
    EXPECT_TRUE(Star()->IsWindowVisible());
    Star()->OnClickClaimButton();
    Settle();
    ASSERT_EQ(Sent("social.remotetrigger").size(), 1u);
    EXPECT_EQ(Sent("social.remotetrigger")[0]["triggertype"].AsInt(), 5);
    EXPECT_EQ(Progress().StarEventTour, SocialEventState::Finished);
    EXPECT_TRUE(Shows(Star(), "Claim"));
    EXPECT_FALSE(OpenGiftBox());

    // A paid claim opens the place's box, moves the tournament on and offers the next one.
    social->ClanTournamentEnrolledThisWeek = true;
    // From here the same request is granted. The refusal left the Claim button showing, so the
    // player can simply press it again.
    Answer("social.remotetrigger", Trigger(5, true));
    Star()->OnClickClaimButton();
    Settle();
    EXPECT_EQ(Progress().StarEventTour, SocialEventState::PreOpenCountDown);
    // The flag was set to true just before the claim, so finding it false proves that the paid
    // claim cleared it.
    EXPECT_FALSE(social->ClanTournamentEnrolledThisWeek);
    EXPECT_TRUE(OpenGiftBox());
    EXPECT_TRUE(Shows(Star(), "Continue"));
    EXPECT_FALSE(Shows(Star(), "Claim"));
    manager->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId)->CloseWindow();
    Settle();

    Star()->OnClickCloseButton();
    Settle();
    EXPECT_FALSE(Star()->IsWindowVisible());
    // After a paid claim the close button reports Accepted, and only once for the whole opening.
    EXPECT_EQ(reports, (std::vector<PopupCallbackType>{PopupCallbackType::Accepted}));
}

// Place 11 has no pack, so there is nothing to choose: the claim is sent as soon as the ranking
// shows the place, without a press, and its paid answer leads straight to Continue.
TEST_F(TournamentWindowsTest, APlaceBelowTheTopTenClaimsAtOnceAndOnlyGoesOn)
{
    Answer("social.personalrank", Players(20, 11));
    Answer("social.remotetrigger", Trigger(5, true));
    OpenStar(SocialEventState::Finished);
    Settle();
    EXPECT_EQ(Sent("social.remotetrigger").size(), 1u);
    EXPECT_TRUE(Shows(Star(), "Continue"));
    EXPECT_FALSE(Shows(Star(), "Claim"));
    EXPECT_TRUE(Shows(Star(), "NoReward"));
    EXPECT_FALSE(OpenGiftBox()) << "no box below the top ten";
}

TEST_F(TournamentWindowsTest, TheCountdownsEndFinishesTheTournamentAndReopensTheWindow)
{
    Answer("social.personalrank", Players(5, 2));
    Progress().StarEventTour = SocialEventState::Opening;
    // The end is moved ten seconds into the past before the window opens, so the countdown runs
    // out while the window is showing and the test needn't wait for it.
    social->StarTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() - 10;
    OpenStar(SocialEventState::Opening);
    gametool::Wait(2);
    EXPECT_EQ(social->StarTourEventState, SocialEventState::Finished);
    EXPECT_EQ(Progress().StarEventTour, SocialEventState::Finished);
    EXPECT_TRUE(Star()->IsWindowVisible());
    EXPECT_EQ(Star()->ShownState(), SocialEventState::Finished);
    EXPECT_TRUE(Shows(Star(), "Claim"));
    // One request comes from the first opening and at least one more from the reopening.
    EXPECT_GE(Sent("social.personalrank").size(), 2u) << "reopening asks for the ranking again";

    social->ClanTourEventState = SocialEventState::Opening;
    social->ClanTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() - 10;
    Clan()->SetData(SocialEventState::Opening);
    Clan()->OpenPopup();
    gametool::Wait(2);
    EXPECT_EQ(social->ClanTourEventState, SocialEventState::Finished);
    EXPECT_EQ(Progress().ClanEventTour, SocialEventState::Finished);
    EXPECT_TRUE(Shows(Clan(), "Claim"));
}

// The town hides its groups of buttons when it opens the star window. The window reopens itself
// when the countdown ends, and closing it afterwards must still bring them back.
TEST_F(TournamentWindowsTest, AWindowWhoseCountdownEndsWhileItShowsStillGivesTheTownItsButtonsBack)
{
    const Ref<UIGameWindow> town = manager->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    // Reads the animation's own flag for shown or hidden, so the check doesn't depend on where a
    // group stands while it moves.
    const auto shown = [&](const char* group) {
        return town->Owner()->FindDescendant(group)->GetComponent<UITweenMoveAnimation>()->isElementShown;
    };
    Answer("social.personalrank", Players(5, 2));
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "closed by the back key" : "closed by its button");
        // Both copies of the state are put back on each round, because the round before left them
        // at Finished.
        Progress().StarEventTour = social->StarTourEventState = SocialEventState::Opening;
        social->StarTournamentCountDownEndTime = DateTimeUtils::GetCurrentTime() - 10;
        town->OnClickStarTournament(false);
        gametool::Wait(3);
        ASSERT_EQ(Star()->ShownState(), SocialEventState::Finished);
        // Makes sure the town really did hide its buttons; without this the check after closing
        // would prove nothing.
        ASSERT_FALSE(shown("PlayArea"));
        backKey ? Star()->TryCloseWindowByEscapeButton() : Star()->OnClickCloseButton();
        Settle();
        EXPECT_FALSE(Star()->IsWindowVisible());
        for (const char* group : {"PlayArea", "TabBar", "Top"})
            EXPECT_TRUE(shown(group)) << group;
    }
}

TEST_F(TournamentWindowsTest, TheWindowsOwnGiftIsGrantedOnceHoweverOftenItIsPressed)
{
    social->LastStarTourTagAndGroup = "STAR20260105_0_1";
    // A mark left from an earlier grant would stop the first press from paying, so it is removed.
    KeyValueStore::DeleteKey("StarTourGiftGranted");
    Answer("social.personalrank", Players(5, 1));
    OpenStar(SocialEventState::Finished);
    Settle();
    const int coins = Game().GetCoins();
    // Two presses come in the same frame and a third half a second later, while the coins are
    // still flying. Together they must pay no more than one press.
    Star()->OnApplyGiftPack();
    Star()->OnApplyGiftPack();
    gametool::Wait(0.5);
    Star()->OnApplyGiftPack();
    EXPECT_EQ(Game().GetCoins(), coins + 1000) << "place 1 of the pack is 1000 coins, paid once";
    gametool::Wait(4);
    EXPECT_FALSE(Star()->IsWindowVisible()) << "after the coins have flown the window closes";
    // Nobody pressed close here: the window closed by itself, and such a closing reports None.
    EXPECT_EQ(reports, (std::vector<PopupCallbackType>{PopupCallbackType::None}));
}

TEST_F(TournamentWindowsTest, TheWindowsOwnGiftAndItsGrantedMarkAreSavedTogether)
{
    social->LastStarTourTagAndGroup = "STAR20260105_0_1";
    Answer("social.personalrank", Players(5, 1));
    OpenStar(SocialEventState::Finished);
    Settle();
    // Taken before the press and compared after the restart, so the difference can only come from
    // what was saved.
    const int coins = Game().GetCoins();
    Star()->OnApplyGiftPack();
    // The game is killed while the coins fly: the gift is kept with its mark, so it is neither lost nor paid again.
    Restart();
    EXPECT_EQ(Game().GetCoins(), coins + 1000);
    // The mark is the tournament's stored text without its last part: "STAR20260105_0_1" becomes
    // "STAR20260105_0".
    EXPECT_EQ(Progress().StarTourGiftGranted, "STAR20260105_0");
}

// Place 4 earns the shared pack. Two rounds are needed, since the second shows that the flights
// are visible again after the first has finished with them.
TEST_F(TournamentWindowsTest, ABoosterGiftFliesInSightEveryTimeAndTheWindowStaysOpen)
{
    Answer("social.personalrank", Players(5, 4));
    const Ref<CanvasGroup> flights = Star()->Owner()->FindDescendant("Flights")->GetComponent<CanvasGroup>();
    // The two texts differ in more than the last part, so the second gift isn't taken for one
    // already granted.
    for (const char* tournament : {"STAR20260105_0_4", "STAR20260112_0_4"}) {
        social->LastStarTourTagAndGroup = tournament;
        OpenStar(SocialEventState::Finished);
        Settle();
        Star()->OnApplyGiftPack();
        // The first wait is short enough to catch the gift in flight, and the later one long
        // enough for it to land. Unlike the coin gift, this one leaves the window open.
        gametool::Wait(0.8);
        EXPECT_FALSE(flights->Owner()->Children().empty()) << tournament;
        EXPECT_FLOAT_EQ(flights->alpha, 1) << tournament;
        gametool::Wait(3);
        EXPECT_TRUE(Star()->IsWindowVisible()) << tournament;
        EXPECT_FALSE(Star()->IsAnimationPlayed()) << tournament;
        Star()->CloseWindow();
        Settle();
    }
}

TEST_F(TournamentWindowsTest, ARankingThatDoesNotComeShowsTheLostConnectionInsteadOfAWaitWithoutEnd)
{
    social->MyClanInfoS = ClanInfoS{.clantag = "C2"};
    const Json clans =
        Json::Object({{"arrclaninfo", Json::Array({Json::Object({{"clantag", "C2"}, {"name", "Den"}})})}});
    // Each case has a name for the trace and a step that brings the failure about. The captures
    // are by reference, so clans must stay alive as long as the table.
    const struct {
        const char* failure;
        std::function<void()> apply;
    } cases[] = {
        {"refused",
         [&] {
             for (const char* path : {"personalrank", "requestclanranklist", "requestclanmemberlist"})
                 server.Serve(std::string("/v2/social.") + path, R"({"status":"error"})");
         }},
        {"garbled",
         [&] {
             for (const char* path : {"personalrank", "requestclanranklist", "requestclanmemberlist"})
                 server.Serve(std::string("/v2/social.") + path, "<html>");
         }},
        {"only the members refused",
         [&] {
             // Only the member list fails for the clan window here, yet the whole window has to
             // show the lost connection. The star window still gets the garbled ranking of the
             // case before, because personalrank isn't restored in the loop; keep this order when
             // adding cases.
             Answer("social.requestclanranklist", clans);
             server.Serve("/v2/social.requestclanmemberlist", R"({"status":"error"})");
         }},
        {"no session", [] { GameServer::Instance().GetAccount()->UpdateSessionId("0"); }},
        {"offline",
         [&] {
             // The server's state check is made to fail, then asked for. The change to offline
             // comes only after the answer, so the case waits for it before a window opens.
             server.Serve("/v2/state.check", R"({"status":"error"})");
             GameServer::Instance().CheckServer();
             ASSERT_TRUE(RunUntil([] { return !GameServer::Instance().IsOnline(); }, 5));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        c.apply();
        OpenStar(SocialEventState::Opening);
        social->ClanTourEventState = SocialEventState::Opening;
        Clan()->SetData(SocialEventState::Opening);
        Clan()->OpenPopup();
        Settle();
        gametool::Wait(2);
        // Both windows must have given up waiting and say so; hiding the wait sign alone isn't
        // enough.
        for (const Ref<UIBaseWindow> window : {Ref<UIBaseWindow>(Star()), Ref<UIBaseWindow>(Clan())}) {
            EXPECT_FALSE(Shows(window, "Wait")) << window->Owner()->Name();
            EXPECT_TRUE(Shows(window, "LostConnection")) << window->Owner()->Name();
        }
        // The clan list is asked for again while its window stays open, and a list that comes draws it.
        GameServer::Instance().GetAccount()->UpdateSessionId("session");
        // The session and the state check are restored after every case, whichever of them it
        // broke, so the next failure is the only one besides the ranking's.
        server.Serve("/v2/state.check", R"({"status":"ok","data":{}})");
        GameServer::Instance().CheckServer();
        ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 5));
        Answer("social.requestclanranklist", clans);
        Answer("social.requestclanmemberlist", Players(3, 1));
        // The count is taken before the wait, so the check below measures only the new requests:
        // exactly one more.
        const size_t askedForMembers = Sent("social.requestclanmemberlist").size();
        gametool::Wait(12);
        EXPECT_FALSE(Shows(Clan(), "LostConnection"));
        // C2 is the only clan in the list, so its rank is 1.
        EXPECT_EQ(Clan()->ClanRank(), 1);
        // The members that did not come are asked for with the clan list, and drawn.
        EXPECT_EQ(Sent("social.requestclanmemberlist").size(), askedForMembers + 1);
        EXPECT_EQ(Clan()->PlayerRank(), 1);
        Star()->CloseWindow();
        Clan()->CloseWindow();
        Settle();
    }
}

TEST_F(TournamentWindowsTest, OnlyTheAnswerToAWindowsLatestListRequestReachesIt)
{
    // Each window opens, closes and opens again while its first request is out; that one fails, the next is good.
    Network::SetLoopbackPatience(0.2f);
    social->MyClanInfoS = ClanInfoS{.clantag = "C2"};
    // Serve and Hold take the body as text, so the data is wrapped here in the envelope with its
    // status.
    const auto ok = [](const Json& data) { return Json::Object({{"status", "ok"}, {"data", data}}).Dump(); };
    // Puts the own clan at the given place behind made-up ones: place 2 gives X1, C2, and place 1
    // gives C2 alone.
    const auto clansWithOwnAt = [&](int place) {
        std::vector<Json> clans;
        for (int i = 1; i < place; ++i)
            clans.push_back(Json::Object({{"clantag", "X" + std::to_string(i)}}));
        clans.push_back(Json::Object({{"clantag", "C2"}}));
        return ok(Json::Object({{"arrclaninfo", Json::Array(std::move(clans))}}));
    };
    const char* failure = R"({"status":"error"})";

    const auto star = Hold("social.personalrank", failure, ok(Players(3, 2)));
    OpenStar(SocialEventState::Opening);
    // The server's handler sleeps by the real clock, so the test waits in real time too. The first
    // request must have arrived before the window closes, or the second could become the held one.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return star->arrived == 1; }, 5));
    // The window is closed and opened again at once, without settling, so that the old request is
    // still out when the new one is made.
    Star()->CloseWindow();
    OpenStar(SocialEventState::Opening);
    RunFrames(5);
    // Only now does the failure of the closed opening arrive. It must not show a lost connection
    // in the opening that is still waiting for its own answer.
    star->released = true;
    EXPECT_TRUE(RunInRealTimeUntil([&] { return StarRows().size() == 3; }, 5)) << "the good answer is drawn";
    EXPECT_FALSE(Shows(Star(), "LostConnection"));
    EXPECT_EQ(Star()->PlayerRank(), 2);
    Star()->CloseWindow();
    Settle();

    // The held list's good answer puts the player somewhere new, which only a drawn answer shows.
    const struct {
        const char* held;
        // The places differ between the rounds where it counts: the clan stays at 2, while the
        // player goes from 1 to 3 when the member list is held. A rank left over from the first
        // round therefore can't pass for the new one.
        int clanPlace, playerPlace;
    } cases[] = {{"requestclanranklist", 2, 1}, {"requestclanmemberlist", 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // Both lists get a good answer first, and Hold then takes over one of the two paths. The
        // other way round the plain answer would replace the held route.
        server.Serve("/v2/social.requestclanranklist", clansWithOwnAt(c.clanPlace));
        server.Serve("/v2/social.requestclanmemberlist", ok(Players(3, c.playerPlace)));
        const std::string held = c.held;
        const auto list =
            Hold("social." + held, failure,
                 held == "requestclanranklist" ? clansWithOwnAt(c.clanPlace) : ok(Players(3, c.playerPlace)));
        social->ClanTourEventState = SocialEventState::Opening;
        Clan()->SetData(SocialEventState::Opening);
        Clan()->OpenPopup();
        EXPECT_TRUE(RunInRealTimeUntil([&] { return list->arrived == 1; }, 5));
        Clan()->CloseWindow();
        Clan()->OpenPopup();
        RunFrames(5);
        list->released = true;
        EXPECT_TRUE(RunInRealTimeUntil(
            [&] { return Clan()->ClanRank() == c.clanPlace && Clan()->PlayerRank() == c.playerPlace; }, 5))
            << "the good answers are drawn";
        EXPECT_FALSE(Shows(Clan(), "LostConnection"));
        EXPECT_FALSE(Shows(Clan(), "Wait"));
        EXPECT_EQ(Clan()->ClanRank(), c.clanPlace);
        EXPECT_EQ(Clan()->PlayerRank(), c.playerPlace);
        Clan()->CloseWindow();
        Settle();
    }
}

// The clan stands second and the player seventh within it, so the two ranks can't be mistaken for
// each other in the reward.
TEST_F(TournamentWindowsTest, TheClanClaimPaysTheClansPlaceAndTheCloseButtonReportsNone)
{
    social->MyClanInfoS = ClanInfoS{.clantag = "C2"};
    const auto clans = [](std::vector<std::string> tags) {
        std::vector<Json> rows;
        for (const std::string& tag : tags)
            rows.push_back(Json::Object({{"clantag", tag}, {"name", "Clan " + tag}}));
        return Json::Object({{"arrclaninfo", Json::Array(std::move(rows))}});
    };
    Answer("social.requestclanranklist", clans({"C1", "C2", "C3"}));
    Answer("social.requestclanmemberlist", Players(8, 7));
    social->ClanTourEventState = SocialEventState::Finished;
    Clan()->SetData(SocialEventState::Finished);
    Clan()->OpenPopup([this](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); }, false);
    Settle();
    EXPECT_EQ(Sent("social.requestclanranklist").at(0)["listType"].AsInt(), 10);
    const Json members = Sent("social.requestclanmemberlist").at(0);
    EXPECT_EQ(members["listtype"].AsInt(), 11);
    // The request carries this fixed text and not "C2", the tag in the player's clan data.
    EXPECT_EQ(members["clantorequesttag"].AsString(), "my clantag");
    EXPECT_EQ(Clan()->ClanRank(), 2);
    EXPECT_EQ(Clan()->PlayerRank(), 7);
    // RewardCoins(2) is 3000, written with a no-break space between the thousands. The escape
    // takes exactly four hex digits, so the zeros after it are plain text.
    EXPECT_EQ(Clan()->Owner()->FindDescendant("Coins")->Find("Amount")->GetComponent<Text>()->GetText(), "3\u00a0000");
    EXPECT_TRUE(Shows(Clan(), "Claim"));
    // While a clan claim is open there is no close button, unlike in the star window.
    EXPECT_FALSE(Shows(Clan(), "Panel/Close"));

    // The claim closes the window; its answer opens the box of the clan's place, not of the member's.
    Answer("social.remotetrigger", Trigger(6, true));
    Clan()->OnClickClaim();
    Settle();
    EXPECT_EQ(reports, (std::vector<PopupCallbackType>{PopupCallbackType::None}));
    // The two states part here: the stored progress goes on to Opening, while the controller's
    // state falls back to None.
    EXPECT_EQ(Progress().ClanEventTour, SocialEventState::Opening);
    EXPECT_EQ(social->ClanTourEventState, SocialEventState::None);
    ASSERT_TRUE(OpenGiftBox());
    manager->GetWindow<UIOpenGiftBoxPopup>(UIOpenGiftBoxPopup::NameId)->CloseWindow();

    social->ClanTourEventState = SocialEventState::Opening;
    Clan()->SetData(SocialEventState::Opening);
    Clan()->OpenPopup([this](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); }, false);
    Settle();
    EXPECT_TRUE(Shows(Clan(), "Panel/Close"));
    Clan()->OnClickCloseButton();
    Settle();
    EXPECT_TRUE(Clan()->CloseClanTour());
    EXPECT_FALSE(Clan()->IsWindowVisible());
    EXPECT_EQ(reports.back(), PopupCallbackType::None);
    // One report for each opening: the first from the claim, the second from the close button.
    EXPECT_EQ(reports.size(), 2u);
}

// The clan list is handed to the window directly, without opening it or asking the server, so no
// member list can have come first. The clan's rank is known at once, and the player's is stored as
// -1.
TEST_F(TournamentWindowsTest, AClanListBeforeTheMembersStoresThePlayersUnknownRank)
{
    social->MyClanInfoS = ClanInfoS{.clantag = "C1"};
    social->ClanTourEventState = SocialEventState::Opening;
    Clan()->SetData(SocialEventState::Opening);
    ClanInfoMap clans;
    clans["C1"] = ClanInfoS{.clantag = "C1"};
    Clan()->OnShowClanTournamentList(&clans);
    EXPECT_EQ(KeyValueStore::GetInt(UIEventClanTournament::RankKey), -1);
    EXPECT_EQ(Clan()->ClanRank(), 1);
}

TEST_F(TournamentWindowsTest, ThePreWarmPopupKeepsItsCallbackAndTellsEnrolledFromNew)
{
    const auto popup = manager->GetWindow<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId);
    const PopupCallback record = [this](const PopupCallbackParameters& result) {
        reports.push_back(result.CallbackType);
    };
    // One situation and what it must lead to. enrolled goes to the popup itself, clanEnrolled and
    // star to the controller. description is a language key, not the text shown, and attend is the
    // result expected from the button.
    struct Case {
        SocialEventType type;
        bool enrolled, clanEnrolled;
        SocialEventState star;
        bool closable;
        std::string description;
        PopupCallbackType attend;
    };
    const std::vector<Case> cases = {
        {SocialEventType::startournament, false, false, SocialEventState::Opening, true, "PreWarm.Star.Description",
         PopupCallbackType::PlayOn},
        {SocialEventType::startournament, false, false, SocialEventState::Finished, true, "PreWarm.Enroll",
         PopupCallbackType::PlayOn},
        {SocialEventType::clantournament, false, false, SocialEventState::Finished, false, "PreWarm.Enroll",
         PopupCallbackType::PlayOn},
        {SocialEventType::clantournament, true, true, SocialEventState::Opening, true, "PreWarm.Clan.Enrolled",
         PopupCallbackType::Accepted},
        {SocialEventType::startournament, true, false, SocialEventState::Opening, true, "PreWarm.Star.Enrolled",
         PopupCallbackType::Accepted},
    };
    for (const Case& c : cases) {
        reports.clear();
        social->StarTourEventState = c.star;
        social->ClanTournamentEnrolledThisWeek = c.clanEnrolled;
        popup->SetData(record, {c.type, c.enrolled}, false);
        // The openers that open it once more themselves keep their answer.
        popup->OpenPopup();
        Settle();
        // Only the third case can't be closed: the clan tournament, not yet enrolled, with the
        // star tournament finished.
        EXPECT_EQ(Shows(popup, "Panel/Close"), c.closable) << c.description;
        // The expected text goes through Format with an empty argument, so that any place for a
        // value in the language's text is filled as nothing.
        EXPECT_EQ(popup->Owner()->FindDescendant("Description")->GetComponent<Text>()->GetText(),
                  Format(Language::Get(c.description), ""));
        popup->OnAttendButtonClick(true);
        Settle();
        // Exactly one report is expected, which shows that opening the popup a second time neither
        // loses the callback nor calls it twice.
        EXPECT_EQ(reports, std::vector<PopupCallbackType>{c.attend}) << c.description;
        EXPECT_FALSE(popup->IsWindowVisible());
    }
    // No OpenPopup follows this time, so SetData has to be enough for the back key to have
    // something to close. Leaving this way reports Skip and not the button's result.
    popup->SetData(record, {SocialEventType::startournament, false}, false);
    reports.clear();
    gametool::Wait(1);
    popup->TryCloseWindowByEscapeButton();
    Settle();
    EXPECT_EQ(reports, std::vector<PopupCallbackType>{PopupCallbackType::Skip});
}

// With true as the last argument of SetData the popup plays its warm-up: the button is locked, the
// bar fills to 1/1, the rewards popup shows, and closing that one lets the star window open.
TEST_F(TournamentWindowsTest, TheQueuedWarmUpFillsTheStarShowsItsRewardAndOpensTheTournament)
{
    Progress().StarEventTour = SocialEventState::Opening;
    social->StarTourEventState = SocialEventState::Opening;
    Answer("social.personalrank", Players(5, 2));
    const auto popup = manager->GetWindow<UIEventPreWarmPopup>(UIEventPreWarmPopup::NameId);
    popup->SetData([this](const PopupCallbackParameters& result) { reports.push_back(result.CallbackType); },
                   {SocialEventType::startournament, false}, true);
    popup->OpenWindowInQueue();
    gametool::Wait(0.5);
    EXPECT_FALSE(popup->Owner()->FindDescendant("Attend")->GetComponent<Button>()->interactable);
    popup->TryCloseWindowByEscapeButton();
    EXPECT_TRUE(popup->IsWindowVisible()) << "the warm-up is not skipped";
    gametool::Wait(3);
    const Ref<UIBaseWindow> rewards = manager->GetWindow(UIEventPreWarmPopup::RewardsPopup);
    ASSERT_TRUE(rewards->IsWindowVisible());
    EXPECT_EQ(popup->Owner()->FindDescendant("WarmUp")->Find("Bar/Label")->GetComponent<Text>()->GetText(), "1/1");
    rewards->CloseWindow();
    gametool::Wait(5);
    // The warm-up ends without a press and reports Skip, and yet it goes on to open the
    // tournament.
    EXPECT_EQ(reports, std::vector<PopupCallbackType>{PopupCallbackType::Skip});
    EXPECT_FALSE(popup->IsWindowVisible());
    // The button is usable again afterwards, which matters because the same popup object serves
    // later openings.
    EXPECT_TRUE(popup->Owner()->FindDescendant("Attend")->GetComponent<Button>()->interactable);
    EXPECT_TRUE(Star()->IsWindowVisible());
}

TEST_F(TournamentWindowsTest, TheInfoPopupStandsInFrontOfTheStarWindowAndCountsInWholeHours)
{
    // 93909 seconds are 26 hours, 5 minutes and 9 seconds. The hours run past 24 and aren't turned
    // into days.
    EXPECT_EQ(UIStarEventInfoPopup::LongTime(26 * 3600 + 5 * 60 + 9), "26:05:09");
    // A negative time loses its sign: 61 seconds past the end read as one minute and one second.
    EXPECT_EQ(UIStarEventInfoPopup::LongTime(-61), "00:01:01");
    Answer("social.personalrank", Players(5, 2));
    OpenStar(SocialEventState::Opening);
    Settle();
    const auto info = manager->GetWindow<UIStarEventInfoPopup>(UIStarEventInfoPopup::NameId);
    info->OpenPopup();
    Settle();
    // The star window is hidden while the info popup is open and comes back by itself when that
    // closes.
    EXPECT_FALSE(Star()->IsWindowVisible());
    info->CloseWindow();
    Settle();
    EXPECT_TRUE(Star()->IsWindowVisible());
}

TEST_F(TournamentWindowsTest, ThePlayButtonsOpenedFromTheTownsStarButtonOpenTheLevelWindow)
{
    const Ref<UIGameWindow> town = manager->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    const auto task = manager->GetWindow<UIBaseWindow>(UIConstants::WINDOW_MATCH3TASK);
    ASSERT_TRUE(town);
    ASSERT_TRUE(task);
    social->StarTourEventState = SocialEventState::Opening;
    Answer("social.personalrank", Players(5, 2));
    struct Case {
        SocialEventState stored;
        const char* window;
        const char* button;
    };
    // The stored state decides what the town's button opens: None leads to the warm-up popup,
    // Opening straight to the tournament. The controller's state is Opening in both cases.
    for (const Case& c : {Case{SocialEventState::None, UIEventPreWarmPopup::NameId, "Attend"},
                          Case{SocialEventState::Opening, UIEventStarTournament::NameId, "PlayOn"}}) {
        Progress().StarEventTour = c.stored;
        town->OnClickStarTournament(false);
        Settle();
        const auto window = manager->GetWindow(c.window);
        ASSERT_TRUE(window->IsWindowVisible()) << c.window;
        gametool::Wait(1);
        // The button is tapped by its name through the script, not by calling its handler, so the
        // button's own link to the handler is tested too.
        gametool::Play(std::string("tap ") + c.window + "/" + c.button);
        Settle();
        EXPECT_FALSE(window->IsWindowVisible()) << c.window;
        EXPECT_TRUE(task->IsWindowVisible()) << c.window;
        // The level window is closed again, so that finding it open in the next round is the work
        // of that round's button.
        task->CloseWindow();
        Settle();
    }
}

TEST_F(TournamentWindowsTest, AGarbledOrFailedClaimAnswerChangesNothingAndALatePaidOneStillOpensTheBox)
{
    Progress().StarEventTour = SocialEventState::Finished;
    Answer("social.personalrank", Players(20, 3));
    OpenStar(SocialEventState::Finished);
    Settle();
    // The first body breaks off in the middle of a key and isn't valid JSON; the other two are
    // valid answers with a failing status. After each one the claim must be open to another try.
    for (const std::string& body : {std::string(R"({"status":"ok","data":{"triggertype":5,"tagb)"),
                                    std::string(R"({"status":"tokenexpire"})"), std::string(R"({"status":"error"})")}) {
        server.Serve("/v2/social.remotetrigger", body);
        Star()->OnClickClaimButton();
        gametool::Wait(1);
        EXPECT_EQ(Progress().StarEventTour, SocialEventState::Finished) << body;
        EXPECT_TRUE(Shows(Star(), "Claim")) << body;
        EXPECT_TRUE(Shows(Star(), "Panel/Close")) << body;
        EXPECT_FALSE(OpenGiftBox()) << body;
    }

    // A paid answer that comes after the window was closed still hands over the place's box.
    const std::string paid = Json::Object({{"status", "ok"}, {"data", Trigger(5, true)}}).Dump();
    // The answer is held back for half a second, so the window is closed before it comes.
    server.Route("/v2/social.remotetrigger", [paid](const LoopbackServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return LoopbackServer::Response{paid};
    });
    // Claim and close follow each other without a pause. The gift must not depend on the window
    // still being open when the answer arrives.
    Star()->OnClickClaimButton();
    Star()->OnClickCloseButton();
    Settle();
    EXPECT_FALSE(Star()->IsWindowVisible());
    EXPECT_TRUE(RunUntil([&] { return OpenGiftBox(); }, 10));
    EXPECT_EQ(Progress().StarEventTour, SocialEventState::PreOpenCountDown);
}

TEST_F(TournamentWindowsTest, ANewMonthsPassWaitsForTheStarWindowInFrontOfTheTown)
{
    const Ref<ZephyPassController> pass = ZephyPassController::CreateInstance(true);
    pass->CheckZephyPassReset();
    SceneLoader::Instance()->CurrentSceneName = SceneLoader::Town;
    const auto popup = manager->GetWindow<UIZephyPassPopup>(ZephyPassController::PopupName);
    ASSERT_TRUE(popup);
    // The first check may already have opened the pass popup, so it is closed here. Otherwise the
    // check that it stays hidden could fail for the wrong reason.
    popup->CloseWindow();
    Settle();

    // The warm-up has opened the star window when the new month starts the pass again.
    Answer("social.personalrank", Players(5, 2));
    OpenStar(SocialEventState::Opening);
    Settle();
    // An end time of zero lies in the past, so the next check finds the pass over and starts it
    // again; it returns true for this.
    pass->LastZephyPassEndingTime = 0;
    ASSERT_TRUE(pass->CheckZephyPassReset());
    Settle();
    EXPECT_FALSE(popup->IsWindowVisible()) << "the pass does not cover the star window";
    EXPECT_TRUE(Star()->IsWindowVisible());

    // Closing the star window is what lets the waiting popup come; the test does nothing else to
    // open it.
    Star()->OnClickCloseButton();
    EXPECT_TRUE(RunUntil([&] { return popup->IsWindowVisible(); }, 5)) << "the pass comes once the window has closed";
}

} // namespace
