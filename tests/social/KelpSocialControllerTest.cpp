/*
 * Drives the social controller against the test server and checks what it asks, what it stores and
 * whom it tells. A test first sets replies with Answer, then calls the controller, lets the
 * traffic finish with Settle, and reads the request bodies back with Sent. Much turns on the force
 * flag, which decides between a new request and the stored result. Listeners are dropped once they
 * have been served, so tests that expect a second call must register again.
 */
#include "social/KelpSocialController.h"

#include "game/app/AppUtils.h"
#include "server/records/FeatureRecords.h"
#include "social/SocialServerTest.h"

using namespace engine;

namespace {

// The facebook id is made from the level, 4200 + 9 = 4209, so a test can tell from the id which
// player it got. An empty nick is replaced by one made from the tag.
Json Player(const std::string& tag, int level, const std::string& nick = "")
{
    return Json::Object({{"usertag", tag},
                         {"nick", nick.empty() ? "nick " + tag : nick},
                         {"level", level},
                         {"facebookid", 4200 + level},
                         {"fbavatarurl", "http://pictures/" + tag}});
}

// Friend lists, clan member lists and personal rankings share this shape in these tests, so one
// helper answers all three calls.
Json Players(std::vector<Json> players)
{
    return Json::Object({{"arrfriendinfo", Json::Array(std::move(players))}});
}

class KelpSocialControllerTest : public SocialServerTest {
protected:
    // A new controller for each test. The friend maps, however, are static members of its class
    // and are not part of this object.
    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(KelpSocialControllerTest, AForcedProfileLoadsTheClanAndItsMembersInAChain)
{
    // The clan tag in this reply is what sets off the next two requests, so all three replies must
    // be in place before the profile is asked for.
    Answer("social.requestuserprofile", Json::Object({{"usertag", "ME"}, {"nick", "Robin"}, {"clantag", "C7"}}));
    Answer("social.requestclaninfo", Json::Object({{"clantag", "C7"}, {"name", "Otters"}, {"member", 2}}));
    Answer("social.requestclanmemberlist", Players({Player("B", 3), Player("A", 9)}));
    social->TryGetMyProfile(true);
    Settle();

    ASSERT_TRUE(social->MyProfileInfo && social->MyClanInfoS);
    EXPECT_EQ(social->MyClanTag(), "C7");
    EXPECT_EQ(social->MyClanInfoS->member, 2);
    // Shows that the tag was taken from the profile reply, as the test passes no clan tag to the
    // controller.
    EXPECT_EQ(Sent("social.requestclaninfo").at(0)["clantorequesttag"], Json("C7"));
    EXPECT_EQ(Sent("social.requestclanmemberlist").at(0)["listtype"], Json(9));
    std::vector<std::string> members;
    for (const auto& [tag, member] : social->DictClanMemberInfo)
        members.push_back(tag);
    // The members come out in the order of the reply, B before A, so the container must not sort
    // by tag.
    EXPECT_EQ(members, (std::vector<std::string>{"B", "A"}));
    const std::optional<FriendInfo> member = social->GetClanMemberInfoByUserTag("A");
    ASSERT_TRUE(member);
    // The lookup converts the listed record: the numeric id becomes text, and the nick fills both
    // FirstName and UserNick.
    EXPECT_EQ(member->FacebookID, "4209");
    EXPECT_EQ(member->FirstName, "nick A");
    EXPECT_EQ(member->UserNick, "nick A");
    EXPECT_EQ(member->PictureUrl, "http://pictures/A");
    EXPECT_FALSE(social->GetClanMemberInfoByUserTag("Z"));

    // With the profile cached, an unforced call asks nothing and calls nothing back.
    bool called = false;
    // The callback belongs to a finished request. Code that needs the profile in any case must not
    // wait for it when the profile may already be stored.
    social->TryGetMyProfile(false,
                            [&](const KelpGamesUserProfileResponse&, ClanFounding::ProfileAsk) { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(Sent("social.requestuserprofile").size(), 1u);
}

TEST_F(KelpSocialControllerTest, APlayerWithoutAClanAsksForNoClanAndKeepsTheOldOne)
{
    // Put there by hand, so the test can see whether a profile without a clan tag clears it.
    social->MyClanInfoS = ClanInfoS{.clantag = "OLD"};
    Answer("social.requestuserprofile", Json::Object({{"usertag", "ME"}}));
    social->TryGetMyProfile(true);
    Settle();
    EXPECT_TRUE(social->MyProfileInfo);
    EXPECT_TRUE(Sent("social.requestclaninfo").empty());
    EXPECT_EQ(social->MyClanInfoS->clantag, "OLD");

    // An answer without a profile forgets it.
    server.Serve("/v2/social.requestuserprofile", R"({"status":"ok"})");
    // Forced, because the profile stored above would otherwise end the call before anything is
    // asked.
    social->TryGetMyProfile(true);
    Settle();
    EXPECT_TRUE(social->MyProfileIsEmpty());
}

TEST_F(KelpSocialControllerTest, FriendsAreKeptByTagAndByLevelAndAFailedListChangesNothing)
{
    // F1 and F3 share level 12, to fill one level entry with two tags.
    Answer("social.requestfriendlist", Players({Player("F1", 12), Player("F2", 5), Player("F3", 12)}));
    std::vector<size_t> heard;
    social->OnKelpGamesFriendListReady += [&](const std::vector<FriendInfoS>& list) { heard.push_back(list.size()); };
    social->TryGetFriendsList(false);
    // The flag is up as soon as the call returns and comes down when the reply has been handled.
    EXPECT_TRUE(social->isRequestingFriendList);
    Settle();
    EXPECT_FALSE(social->isRequestingFriendList);
    EXPECT_EQ(heard, std::vector<size_t>{3});
    // One level holds several tags, in the order of the list. The map is static, so it is reached
    // through the class.
    EXPECT_EQ(KelpSocialController::DictFriendsMaxLevel[12], (std::vector<std::string>{"F1", "F3"}));
    EXPECT_EQ(social->GetFriendInfoByUserTag("F2")->FirstName, "nick F2");
    // Unlike a clan member, a friend gets the nick as FirstName only, and UserNick stays empty.
    EXPECT_EQ(social->GetFriendInfoByUserTag("F2")->UserNick, "");

    // Unforced, the cache answers at once.
    social->OnKelpGamesFriendListReady += [&](const std::vector<FriendInfoS>& list) { heard.push_back(list.size()); };
    // No Settle follows, so the listener has to be called inside this call.
    social->TryGetFriendsList(false);
    // Two entries and not three: the first listener was dropped after its call, and just the
    // second one heard the stored list.
    EXPECT_EQ(heard, (std::vector<size_t>{3, 3}));
    EXPECT_EQ(Sent("social.requestfriendlist").size(), 1u);

    Answer("social.requestfriendlist", Json(), "error");
    social->TryGetFriendsList(true);
    Settle();
    EXPECT_FALSE(social->isRequestingFriendList);
    // A refused list leaves both the list and the map by tag as they were, so friends remain
    // usable after an error.
    EXPECT_EQ(social->listFriendInfo.size(), 3u);
    EXPECT_EQ(KelpSocialController::DictFriendsInfo.size(), 3u);
}

TEST_F(KelpSocialControllerTest, AFriendListRequestThatNeverLeftDoesNotBlockTheNextOne)
{
    GameServer::Instance().GetAccount()->Session = "0";
    server.Serve("/v2/state.check", "", 500);
    GameServer::Instance().CheckServer();
    // The next call must meet a server already known to be offline, otherwise the request would
    // leave and the test would prove nothing.
    ASSERT_TRUE(RunUntil([] { return !GameServer::Instance().IsOnline(); }, 5));
    social->TryGetFriendsList(true);
    // Checked without waiting. If the flag stayed up with no request under way, no reply could
    // take it down again.
    EXPECT_FALSE(social->isRequestingFriendList);

    server.Serve("/v2/state.check", R"({"status":"ok","data":{}})");
    GameServer::Instance().GetAccount()->Session = "session";
    GameServer::Instance().CheckServer();
    // Back online before the second try, which has to go through although the first one got
    // nowhere.
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 5));
    Answer("social.requestfriendlist", Players({Player("F1", 1)}));
    social->TryGetFriendsList(true);
    Settle();
    EXPECT_EQ(social->listFriendInfo.size(), 1u);
}

TEST_F(KelpSocialControllerTest, RankingsAreForcedOrTakenFromTheLastListWhateverItsType)
{
    Answer("social.personalrank", Players({Player("R1", 40), Player("R2", 30)}));
    size_t heard = 0;
    social->OnKelpGamesGlobalRanksPlayerListReady += [&](const FriendInfoMap& players) { heard = players.size(); };
    EXPECT_TRUE(social->TryGetPersonalRankList(ListType::PersonalRankMonthGlobal, true));
    Settle();
    EXPECT_EQ(heard, 2u);
    // The ranking type travels as its number, here 0.
    EXPECT_EQ(Sent("social.personalrank").at(0)["listtype"], Json(0));

    heard = 0;
    // The listener is registered again and the count set back to 0, so the 2 below can come only
    // from the second call.
    social->OnKelpGamesGlobalRanksPlayerListReady += [&](const FriendInfoMap& players) { heard = players.size(); };
    // Asks for another type without force and still gets the ranking loaded before; a caller that
    // needs a certain type has to force it.
    EXPECT_TRUE(social->TryGetPersonalRankList(ListType::Friends, false));
    EXPECT_EQ(heard, 2u);
    EXPECT_EQ(Sent("social.personalrank").size(), 1u);
}

TEST_F(KelpSocialControllerTest, ALookedUpProfileWaitsOutErrorsAndUnforcedGivesTheLastOne)
{
    std::vector<std::string> heard;
    // Registers one listener per call and writes "none" for a missing profile, so an empty
    // delivery would be visible in the list.
    const auto listen = [&] {
        social->OnTargetUserProfileInfoReady +=
            [&](const std::optional<UserProfileS>& profile) { heard.push_back(profile ? profile->usertag : "none"); };
    };
    listen();
    Answer("social.requestuserprofile", Json(), "error");
    // True means that the request was accepted, not that it succeeded: the reply is an error.
    EXPECT_TRUE(social->TryGetTargetUserProfileInfo("A", true));
    Settle();
    EXPECT_TRUE(heard.empty());

    Answer("social.requestuserprofile", Json::Object({{"usertag", "A"}}));
    // No new listener is added. The one from the failed request is still waiting and gets this
    // profile.
    EXPECT_TRUE(social->TryGetTargetUserProfileInfo("A", true));
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"A"});

    listen();
    // Asks for B without force and receives A, the last profile loaded, because the tag is not
    // compared with the stored one.
    EXPECT_TRUE(social->TryGetTargetUserProfileInfo("B", false));
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "A"}));
    // An empty tag is refused even with force.
    EXPECT_FALSE(social->TryGetTargetUserProfileInfo("", true));
}

TEST_F(KelpSocialControllerTest, RemoteTriggerAnswersSetTheTournaments)
{
    // Each row gives the answer's fields, then the states expected after it. With tagint 3 a star
    // check leads to the countdown when tagbool is false and to Finished when it is true.
    const struct {
        RemoteTriggerType trigger;
        bool tagbool;
        int tagint;
        SocialEventState star, clan;
        bool enrolled;
    } cases[] = {
        {RemoteTriggerType::EnrollStarTour, false, 0, SocialEventState::Opening, SocialEventState::None, false},
        {RemoteTriggerType::EnrollClanTour, false, 0, SocialEventState::None, SocialEventState::Opening, true},
        {RemoteTriggerType::CheckStarTour, false, 3, SocialEventState::PreOpenCountDown, SocialEventState::None, false},
        {RemoteTriggerType::CheckStarTour, true, 3, SocialEventState::Finished, SocialEventState::None, false},
        {RemoteTriggerType::CheckClanTour, true, 2, SocialEventState::None, SocialEventState::None, false},
        {RemoteTriggerType::ClaimClanSeason, true, 2, SocialEventState::None, SocialEventState::None, false},
    };
    for (const auto& c : cases) {
        // The controller is shared by all cases, so states, enrolment and end times are set back
        // before each one.
        social->StarTourEventState = social->ClanTourEventState = SocialEventState::None;
        social->ClanTournamentEnrolledThisWeek = false;
        social->StarTournamentCountDownEndTime = social->ClanTournamentCountDownEndTime = 0;
        RemoteTriggerResponse answer;
        answer.SetStatus("ok");
        answer.data = RemoteTriggerS{
            .triggertype = static_cast<int>(c.trigger), .tagbool = c.tagbool, .tagint = c.tagint, .taglong = 777};
        // The answer is handed straight to the static callback, so no server takes part.
        KelpSocialController::RemoteTriggerCallback(answer);
        const int trigger = static_cast<int>(c.trigger);
        EXPECT_EQ(social->StarTourEventState, c.star) << trigger;
        EXPECT_EQ(social->ClanTourEventState, c.clan) << trigger;
        EXPECT_EQ(social->ClanTournamentEnrolledThisWeek, c.enrolled) << trigger;
        const bool timed = trigger <= 3;
        // Both end times start at 0, so a sum of 777 means that one of them was set; setting both
        // would give 1554.
        EXPECT_EQ(social->StarTournamentCountDownEndTime + social->ClanTournamentCountDownEndTime, timed ? 777 : 0)
            << trigger;
    }
}

TEST_F(KelpSocialControllerTest, TheOwnProfileAsAListedPlayer)
{
    social->MyProfileInfo = UserProfileS{.usertag = "ME",
                                         .nick = "Robin",
                                         .level = 8,
                                         .totalstars = 20,
                                         .facebookid = 99,
                                         .clantag = "C1",
                                         .clanbadge = "1_2_3"};
    const FriendInfoS me = social->ParseMyProfileToFriendInfo();
    EXPECT_EQ(me.usertag, "ME");
    EXPECT_EQ(me.level, 8);
    EXPECT_EQ(me.facebookid, 99);
    EXPECT_EQ(me.clanbadge, "1_2_3");
    // The 20 stars of the profile are not carried over, so the field keeps its default of 0.
    EXPECT_EQ(me.totalstars, 0);
}

} // namespace
