/*
 * Feeds made-up server answers to the game and checks what the town screen then shows for the star
 * and clan tournaments. Answer is the way in: it hands a response to RemoteTriggerCallback, and
 * the tests read the icon, rank label and clock back from the screen's parts. Some tests also set
 * state directly on the social controller, the player's progress or the screen. Labels that tick
 * are read after 1.1 seconds, so that one tick has passed.
 */
#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "server/records/FeatureRecords.h"
#include "social/KelpSocialController.h"
#include "support/TownTest.h"

using namespace engine;
using gametool::Play;

namespace {

class TournamentsTest : public TownTest {
protected:
    TournamentsTest() : social(KelpSocialController::CreateInstance(true)) { ReachLevel(40); }

    // The deadline is the current time plus secondsLeft, so a negative value places it in the
    // past.
    void Answer(RemoteTriggerType kind, int phase, const std::string& tag, int secondsLeft = 7200,
                const std::string& status = "ok")
    {
        RemoteTriggerResponse response;
        response.status = status;
        response.data = {.triggertype = static_cast<int>(kind),
                         .tagint = phase,
                         .taglong = DateTimeUtils::GetCurrentTime() + secondsLeft,
                         .tagstring = tag};
        game->RemoteTriggerCallback(response);
    }

    Ref<KelpSocialController> social;
};

TEST_F(TournamentsTest, TheStarCheckSetsStateRankAndCountdown)
{
    // An answer with an error status must change nothing, so the rank keeps its unset value of -1.
    Answer(RemoteTriggerType::CheckStarTour, 2, "week_7", 7200, "error");
    EXPECT_EQ(screen->starTourRank, -1);

    Answer(RemoteTriggerType::CheckStarTour, 5, "week_3");
    EXPECT_EQ(screen->starTourRank, 3);
    EXPECT_FALSE(Part("Events/StarTour")->IsActive());

    // With no number after the underscore the icon still shows, but its rank label is hidden.
    for (const char* unranked : {"", "week_x", "week_"}) {
        Answer(RemoteTriggerType::CheckStarTour, 0, unranked);
        EXPECT_TRUE(Part("Events/StarTour")->IsActive());
        EXPECT_FALSE(Part("Events/StarTour/Rank")->IsActive()) << unranked;
    }

    // The last number counts and the label adds one, so week_12_7 reads 8. A deadline 60 seconds
    // gone counts upwards: after one tick it reads 00:01:01.
    Answer(RemoteTriggerType::CheckStarTour, 3, "week_12_7", -60);
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("Events/StarTour/Rank"), "8");
    EXPECT_EQ(TextOf("Events/StarTour/Clock/Time"), "00:01:01");
}

TEST_F(TournamentsTest, TheClanCountdownIgnoresTheTimeZone)
{
    // A mix of local and UTC time would put the clock five hours out; 7200 seconds less one tick
    // must read 01:59:59.
    Clock::SetUtcOffset(TimeSpan::FromHours(5));
    Answer(RemoteTriggerType::CheckClanTour, 2, "week");
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("Events/ClanTour/Clock/Time"), "01:59:59");

    social->ClanTourEventState = SocialEventState::Finished;
    screen->UpdateClanTourIcon();
    RunSeconds(2);
    EXPECT_EQ(TextOf("Events/ClanTour/Clock/Time"), "Finished");

    // Phase 0 hides the clan icon, whereas the star icon stays visible in that phase.
    Answer(RemoteTriggerType::CheckClanTour, 0, "week");
    EXPECT_FALSE(Part("Events/ClanTour")->IsActive());
}

TEST_F(TournamentsTest, CollectedStarsCountANearRankUpAndMakeAFarOneJump)
{
    // The label still shows the old rank when the field is set to 4. From 20 down to 5 it counts,
    // so half a second later it still reads 20; from 51 it goes to 5 at once.
    for (const auto& [tag, soonAfter] : {std::pair{"week_19", "20"}, {"week_50", "5"}}) {
        Answer(RemoteTriggerType::CheckStarTour, 2, tag);
        screen->starTourRank = 4;
        screen->StartRoutine(screen->CollectStarsAmount(2));
        RunSeconds(0.5);
        EXPECT_EQ(TextOf("Events/StarTour/Rank"), soonAfter);
        EXPECT_TRUE(Part("Events/StarTour/Collect/Row/Star2")->IsActive());
        EXPECT_FALSE(Part("Events/StarTour/Collect/Row/Star3")->IsActive());
        RunSeconds(1.1);
        EXPECT_EQ(TextOf("Events/StarTour/Rank"), "5");
        EXPECT_TRUE(Part("Events/StarTour/Picture")->IsActive());
    }
}

TEST_F(TournamentsTest, APlayerWithoutAClanIsToldToJoinOne)
{
    screen->OnClanTourPreWarmPopupClosed({PopupCallbackType::Skip});
    EXPECT_EQ(OpenWindows(), "GameUI");
    screen->OnClanTourPreWarmPopupClosed({PopupCallbackType::Accepted});
    Play("wait 1\nexpect text \"Join a clan of at least 3 members to take part in the clan tournament.\"");
}

TEST_F(TournamentsTest, TheBackKeyOnATournamentWindowBringsTheTownBack)
{
    // The town hides its controls for these windows; without them again it has nothing to press.
    Answer(RemoteTriggerType::CheckStarTour, 2, "week_7");
    Progress().StarEventTour = SocialEventState::Opening;
    Answer(RemoteTriggerType::CheckClanTour, 2, "week_7");
    social->ClanTournamentEnrolledThisWeek = true;
    for (const auto& [icon, window] :
         {std::pair{"StarTour", "EventStarTournamentPopup"}, std::pair{"ClanTour", "EventClanTournamentPopup"}}) {
        Play(fmt::format("tap GameUI/Hud/Events/{0}\nwait-for window {1}\nback\nwait-for closed {1}\nwait 1", icon,
                         window));
        EXPECT_FALSE(game->IsGameHudHided) << window;
        EXPECT_TRUE(IsShown("PlayArea")) << window;
        // Opening Settings from the tab bar proves that the controls answer again, not merely that
        // they are visible.
        Play("tap GameUI/Hud/TabBar/Tabs/SettingsTab/Icon\nwait-for window Settings\nback\nwait-for closed Settings");
    }
}

} // namespace
