/*
 * Opens the leaderboard window against the test server and checks which lists it asks for, which
 * rows it draws and when it shows the waiting and lost-connection signs. Replies must be set
 * before the popup is opened, because opening sends the requests. The profile and clan held by the
 * social controller decide which row is marked as the player's own and which country the clan list
 * covers. Rows are read back from the scene itself, so rows left over from an earlier drawing are
 * noticed too.
 */
#include "social/ranking/UILeaderboardPopup.h"

#include "engine/net/Network.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtils.h"
#include "gametool/gallery/WindowSamples.h"
#include "server/records/FeatureRecords.h"
#include "social/SocialServerTest.h"
#include "social/ranking/UIGlobalRankClanItem.h"
#include "social/ranking/UIGlobalRankPlayerItem.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

Json Player(const std::string& tag, std::int64_t score)
{
    return Json::Object({{"usertag", tag}, {"nick", "nick " + tag}, {"level", 7}, {"totalscore", score}});
}

Json Clan(const std::string& tag, int score)
{
    return Json::Object({{"clantag", tag}, {"name", "Clan " + tag}, {"badge", "1_2_3"}, {"seasoncore", score}});
}

// The key tells the kind of list: arrfriendinfo for players and friends, arrclaninfo for clans.
Json List(const char* key, std::vector<Json> entries)
{
    return Json::Object({{key, Json::Array(std::move(entries))}});
}

class LeaderboardPopupTest : public SocialServerTest {
protected:
    // Runs after the members below are built, so the controller is there to take the profile.
    // Using the app's own user tag lets a listed player with that tag count as the player.
    LeaderboardPopupTest() { social->MyProfileInfo = UserProfileS{.usertag = AppUtils::GetUserTag(), .country = 31}; }

    Ref<UILeaderboardPopup> Popup() { return manager->GetWindow<UILeaderboardPopup>(UILeaderboardPopup::NameId); }
    // The first part of the path is searched at any depth below the popup and the rest is followed
    // step by step. "Friends/List" finds Friends wherever it lies, then its child List.
    Ref<SceneObject> Find(const std::string& path)
    {
        const auto slash = path.find('/');
        const auto first = Popup()->Owner()->FindDescendant(path.substr(0, slash));
        return slash == std::string::npos ? first : first->Find(path.substr(slash + 1));
    }
    /// The rows of a list in order, telling the player's own by their mark.
    std::vector<std::string> Rows(const std::string& page)
    {
        std::vector<std::string> rows;
        for (const Ref<SceneObject>& row : Find(page + "/List/Viewport/Content")->Children()) {
            // A destroyed row can still be among the children for a while, and counting it would
            // mix old rows with new ones.
            if (row->IsDestroyed())
                continue;
            // The mark is told by the child's presence and not by whether it is active, so it
            // depends on the kind of row that was created.
            const bool mine = static_cast<bool>(row->Find("You"));
            if (const auto player = row->GetComponent<UIGlobalRankPlayerItem>())
                rows.push_back((mine ? "*" : "") + player->Profile()->usertag);
            else
                rows.push_back((mine ? "*" : "") + row->GetComponent<UIGlobalRankClanItem>()->Profile()->clantag);
        }
        return rows;
    }

    Ref<UIMainController> manager = gametool::StageWindows();
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(LeaderboardPopupTest, AnOpeningAsksForAllFiveListsAndDrawsEachWithThePlayersOwnRows)
{
    const std::string me = AppUtils::GetUserTag();
    social->MyProfileInfo->clantag = "C2";
    // The clan's location differs from the profile's country of 31, so the request shows which of
    // the two was used.
    social->MyClanInfoS = ClanInfoS{.clantag = "C2", .location = 44};
    // B is listed twice with different scores, to see that the second entry adds no row.
    Answer("social.personalrank", List("arrfriendinfo", {Player("A", 90), Player("B", 80), Player("C", 70),
                                                         Player("D", 60), Player(me, 50), Player("B", 40)}));
    Answer("social.requestclanranklist", List("arrclaninfo", {Clan("C1", 9), Clan("C2", 8)}));
    Answer("social.requestfriendlist", List("arrfriendinfo", {Player("F", 3)}));
    Popup()->OpenPopup();
    // Checked before any reply is handled; after Settle the sign would be gone.
    EXPECT_TRUE(Find("Wait")->IsActive());
    Settle();

    std::vector<int> playerLists;
    for (const Json& body : Sent("social.personalrank"))
        playerLists.push_back(body["listtype"].AsInt());
    // The requests may arrive in any order, so they are sorted before the comparison.
    std::ranges::sort(playerLists);
    EXPECT_EQ(playerLists, (std::vector<int>{0, 1}));
    std::vector<std::pair<int, int>> clanLists;
    for (const Json& body : Sent("social.requestclanranklist"))
        clanLists.emplace_back(body["listType"].AsInt(), body["countrycode"].AsInt());
    std::ranges::sort(clanLists);
    // The world list goes out with country 999 and the country list with the clan's 44. Clan
    // requests spell the key listType, while player requests use listtype.
    EXPECT_EQ(clanLists, (std::vector<std::pair<int, int>>{{2, 999}, {3, 44}}));
    EXPECT_EQ(Sent("social.requestfriendlist").size(), 1u);

    // A tag listed twice keeps its first place.
    const std::vector<std::string> players{"A", "B", "C", "D", "*" + me};
    EXPECT_EQ(Rows("WorldPlayers"), players);
    EXPECT_EQ(Rows("CountryPlayers"), players);
    EXPECT_EQ(Rows("WorldClans"), (std::vector<std::string>{"C1", "*C2"}));
    EXPECT_EQ(Rows("CountryClans"), (std::vector<std::string>{"C1", "*C2"}));
    EXPECT_EQ(Rows("Friends"), (std::vector<std::string>{"F"}));
    EXPECT_FALSE(Find("Wait")->IsActive());
    EXPECT_FALSE(Find("LostConnection")->IsActive());
    // World and country lists bring the same two clans, so the map by tag ends with two entries
    // and not four.
    EXPECT_EQ(Popup()->DictClanGlobalRanksInfo.size(), 2u);

    // The next answer replaces the rows; an empty list leaves none and no complaint.
    Answer("social.requestclanranklist", List("arrclaninfo", {}));
    Popup()->CloseWindow();
    Settle();
    Popup()->OpenPopup();
    Settle();
    EXPECT_TRUE(Rows("WorldClans").empty());
    // The reply for players was not changed, so these five rows are drawn anew and not added to
    // the earlier five.
    EXPECT_EQ(Rows("WorldPlayers").size(), 5u);
    EXPECT_FALSE(Find("LostConnection")->IsActive());
}

TEST_F(LeaderboardPopupTest, ReopenedBeforeTheAnswersItDrawsEachListOnce)
{
    Answer("social.personalrank", List("arrfriendinfo", {Player("A", 90), Player("B", 80)}));
    Answer("social.requestclanranklist", List("arrclaninfo", {Clan("C1", 9)}));
    Popup()->OpenPopup();
    Popup()->CloseWindow();
    Popup()->OpenPopup();
    Settle();
    // Two openings, each asking for the world's and the country's players, make four requests;
    // closing does not stop the second opening from asking again.
    EXPECT_EQ(Sent("social.personalrank").size(), 4u);
    // The rows of the first drawing are gone for good, not only marked.
    EXPECT_EQ(Find("WorldPlayers/List/Viewport/Content")->Children().size(), 2u);
    EXPECT_EQ(Rows("CountryPlayers"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Find("WorldClans/List/Viewport/Content")->Children().size(), 1u);
}

TEST_F(LeaderboardPopupTest, TheCountryClanListIsTheClansCountryOrElseThePlayers)
{
    struct Case {
        std::string clantag;
        std::optional<int> clanLocation;
        int country;
        int expected;
    };
    // The clan's location counts only when the profile has a clan tag and the clan is loaded;
    // otherwise the player's country is used. Whichever is chosen, 999 is turned into 225.
    for (const Case& c : std::vector<Case>{{"", std::nullopt, 999, 225},
                                           {"", std::nullopt, 31, 31},
                                           {"", 50, 31, 31},
                                           {"C2", 50, 31, 50},
                                           {"C2", 999, 31, 225},
                                           {"C2", std::nullopt, 31, 31}}) {
        social->MyProfileInfo->clantag = c.clantag;
        social->MyProfileInfo->country = c.country;
        // Without this the clan of the case before would still be there, and the cases with no
        // location would test nothing.
        social->MyClanInfoS.reset();
        if (c.clanLocation)
            social->MyClanInfoS = ClanInfoS{.clantag = "C2", .location = *c.clanLocation};
        EXPECT_EQ(UILeaderboardPopup::CountryOfClanList(), c.expected) << c.clantag << " " << c.country;
    }
}

TEST_F(LeaderboardPopupTest, FailuresKeepTheRowsAndAMissingListAsksAgainLater)
{
    Answer("social.personalrank", List("arrfriendinfo", {Player("A", 90)}));
    Answer("social.requestclanranklist", List("arrclaninfo", {Clan("C1", 9)}));
    Popup()->OpenPopup();
    Settle();
    ASSERT_EQ(Rows("WorldClans").size(), 1u);

    // A refused world clan list keeps its rows and says so in the server-error popup.
    Answer("social.requestclanranklist", Json::Object(), "error");
    Popup()->CloseWindow();
    Settle();
    // Reopening asks again, this time with the clan lists refused, while the rows drawn before are
    // still in place.
    Popup()->OpenPopup();
    Settle();
    EXPECT_EQ(Rows("WorldClans"), (std::vector<std::string>{"C1"}));
    // This is a window of its own, separate from the LostConnection sign inside the page that the
    // next step checks.
    const auto lost = manager->GetWindow<UIBaseWindow>(UIConstants::POPUP_LOST_CONNECTION);
    EXPECT_TRUE(lost->IsWindowVisible());
    lost->CloseWindow();

    // A list that did not come shows the lost connection, and ten seconds later the world's players are asked again.
    const size_t asked = Sent("social.personalrank").size();
    // Called directly with no list, which stands for a list that did not come, and without any
    // request of its own.
    Popup()->OnShowClanCountryRankList(nullptr);
    EXPECT_TRUE(Find("LostConnection")->IsActive());
    // Stops one second short of the ten; the two seconds that follow pass the mark and leave a
    // little room.
    RunSeconds(9);
    EXPECT_EQ(Sent("social.personalrank").size(), asked);
    RunSeconds(2);
    // One more and not two: the retry asks for the world's players and leaves the country's alone.
    EXPECT_EQ(Sent("social.personalrank").size(), asked + 1);
}

TEST_F(LeaderboardPopupTest, OfflineNothingIsAskedAndThePageSaysSoInsteadOfWaiting)
{
    Answer("state.check", Json::Object(), "error");
    GameServer::Instance().CheckServer();
    // The popup must open after the client has noticed that it is offline, or it would send its
    // requests.
    ASSERT_TRUE(RunUntil([] { return !GameServer::Instance().IsOnline(); }, 5));
    Popup()->OpenPopup();
    Settle();
    EXPECT_TRUE(Sent("social.personalrank").empty());
    EXPECT_TRUE(Sent("social.requestclanranklist").empty());
    EXPECT_FALSE(Find("Wait")->IsActive());
    EXPECT_TRUE(Find("LostConnection")->IsActive());
    // The return value tells the caller that no request was sent, even for an unforced call.
    EXPECT_FALSE(Popup()->TryGetClanGlobalRankList(ListType::ClanRankMonthGlobal, false));
}

TEST_F(LeaderboardPopupTest, RefusedListsEndTheWaitAndALaterListTakesTheNoticeAway)
{
    Answer("social.personalrank", Json::Object(), "error");
    Answer("social.requestclanranklist", Json::Object(), "error");
    Answer("social.requestfriendlist", Json::Object(), "error");
    Popup()->OpenPopup();
    Settle();
    EXPECT_FALSE(Find("Wait")->IsActive());
    EXPECT_TRUE(Find("LostConnection")->IsActive());

    Answer("social.requestfriendlist", List("arrfriendinfo", {Player("F", 3)}));
    // Asks for a single list without reopening the popup. That one good reply is enough to take
    // the notice away, although the other lists are still refused.
    Popup()->TryGetFriendGlobalRankList(ListType::PersonalRankMonthGlobal, true);
    Settle();
    EXPECT_FALSE(Find("LostConnection")->IsActive());
}

TEST_F(LeaderboardPopupTest, ARefusedWorldListEndsTheWaitWhileTheOthersAreStillOnTheirWay)
{
    // The world's players are refused; every other list is held back by the server.
    const LoopbackServer::Response late{.body = R"({"status":"ok","data":{}})", .stallAfter = 0};
    // World and country players share one address, so the handler has to read listtype from the
    // body to refuse the first and hold back the second.
    server.Route("/v2/social.personalrank", [late](const LoopbackServer::Request& request) {
        if (Json::Parse(request.body)["listtype"].AsInt() == static_cast<int>(ListType::PersonalRankMonthGlobal))
            return LoopbackServer::Response{.body = R"({"status":"error","data":{}})"};
        return late;
    });
    server.Route("/v2/social.requestclanranklist", late);
    server.Route("/v2/social.requestfriendlist", late);
    Network::SetLoopbackPatience(0.2f);
    Popup()->OpenPopup();
    Settle();
    // The refusal alone must end the wait, as the other lists have brought nothing yet.
    EXPECT_FALSE(Find("Wait")->IsActive());
    EXPECT_TRUE(Find("LostConnection")->IsActive());
    // The failure event must be left without listeners once the refusal is dealt with, or a later
    // failure would reach an old one.
    EXPECT_TRUE(social->OnKelpGamesGlobalRanksPlayerListFailed.IsEmpty());
    // Releases the held replies, and the wait below makes sure that no request is still open when
    // the test ends.
    server.Resume();
    EXPECT_TRUE(RunInRealTimeUntil([] { return Network::PendingRequests() == 0; }, 10));
}

} // namespace
