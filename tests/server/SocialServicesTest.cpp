/*
 * Checks when a sign-in to the game services is attempted and what reaches them before and after
 * one succeeds. The fixture installs the desktop services, and the tests steer them through their
 * player and outcome, then read back the scores they received.
 */
#include "server/services/SocialServices.h"

#include "engine/data/KeyValueStore.h"
#include "platform/GameServices.h"
#include "server/services/GplayServices.h"
#include "server/services/IOSGameCenter.h"
#include "server/services/TesselNativeSocialServicesPlatform.h"
#include "support/PlayerTest.h"

using namespace engine;
using namespace platform;

namespace {

class SocialServicesTest : public PlayerTest {
protected:
    DesktopGameServices& services = GameServices::Use<DesktopGameServices>();
};

TEST_F(SocialServicesTest, ASignInIsWantedOnRequestOrAfterAnEarlierSuccess)
{
    // The flag is read as soon as the call returns, so an attempt counts only if its callback has
    // run by then. "True" passes as a stored success despite its capital, while an empty value
    // does not.
    const auto wanted = [](const char* stored, bool manually) {
        KeyValueStore::SetString("IsConnectedToGp", stored);
        bool called = false;
        GplayServices::InitAndConnect(manually, [&] { called = true; });
        return called;
    };
    EXPECT_TRUE(wanted("false", true));
    EXPECT_TRUE(wanted("True", false));
    EXPECT_FALSE(wanted("", false));
    // With a player already present, even a manual request leaves the callback uncalled.
    services.player.emplace();
    EXPECT_FALSE(wanted("true", true));
}

TEST_F(SocialServicesTest, ReportsNeedASignedInPlayer)
{
    SocialServices::Init();
    SocialServices::CompleteAchievement(AchievementIds::UnlockBooster3);
    SocialServices::SetSocialServicesPlatform(std::make_unique<IOSGameCenterSocialServicesPlatform>());
    const auto centre = std::make_shared<IOSGameCenter>();
    for (const Outcome signIn : {Outcome::Cancel, Outcome::Succeed}) {
        services.outcome = signIn;
        centre->Init();
        RunFrames(2);
        // Only the sign-in may fail: reports made after a cancelled one would be accepted, so a
        // missing score comes from the missing player. The scores add up over both rounds, 0 and
        // then 2, one from each of the two level calls.
        services.outcome = Outcome::Succeed;
        centre->UploadLevel(4);
        SocialServices::PostLevelToLeaderBoard(4);
        SocialServices::CompleteAchievement(AchievementIds::UnlockBooster3);
        EXPECT_EQ(services.scores.size(), signIn == Outcome::Succeed ? 2 : 0);
        EXPECT_EQ(Progress().CompletedAchievements.back().value, signIn == Outcome::Succeed);
    }
    EXPECT_EQ(Progress().CompletedAchievements.size(), 2);
}

} // namespace
