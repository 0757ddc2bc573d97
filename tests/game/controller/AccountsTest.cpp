/*
 * Plays an app update and Facebook logins through the game controller and judges them by the
 * windows on screen, the player's progress and the calls an analytics probe has noted. The town
 * runs on for some frames or seconds before windows are checked, because they open and close over
 * time. Static flags and shared settings are set at the start of a test, as they may hold values
 * from elsewhere.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProbe.h"
#include "content/ResourceManager.h"
#include "cutscenes/actions/ActionShowGetFacebookAward.h"
#include "game/settings/GeneralSettings.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "social/mail/MailInfo.h"
#include "social/mail/MailManager.h"
#include "social/mail/UIMailObject.h"
#include "social/mail/UIMailPopup.h"
#include "support/TownTest.h"
#include "ui/windows/UIConstants.h"

using namespace engine;

namespace {

class AccountsTest : public TownTest {
protected:
    static bool IsShown(const std::string& nameId)
    {
        // A missing window and a hidden one both count as not shown.
        const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow(nameId);
        return window && window->IsWindowVisible();
    }
    static long Heard(const std::string& call) { return std::ranges::count(AnalyticsProbe::calls, "A." + call); }

    GeneralSettings& general = *ResourceManager::GetGeneralSettings();
};

TEST_F(AccountsTest, AnUpdatesLetterOpensOnceAndAFreshInstallGetsNone)
{
    general.DontCheckUpdateAward = false;
    general.androidVersionCode = "101";
    int& acknowledged = Progress().LastSaveBuildNumber;
    // Zero stands for a player with no acknowledged build: the check records 101 and sends no
    // letter. Starting from 100, the same check does send one, as 101 is newer.
    acknowledged = 0;
    game->CheckUpdateAward();
    RunSeconds(1);
    EXPECT_EQ(acknowledged, 101);
    EXPECT_FALSE(IsShown(UIConstants::POPUP_MAIL));

    acknowledged = 100;
    for (int load = 0; load < 2; ++load) {
        game->CheckUpdateAward();
        RunSeconds(1);
        const auto popup = UIMainController::Instance()->GetWindow<UIMailPopup>(UIConstants::POPUP_MAIL);
        if (load == 1) {
            // The popup may still exist from the first load, so only its visibility counts.
            EXPECT_FALSE(popup && popup->IsWindowVisible());
            break;
        }
        ASSERT_TRUE(popup && popup->IsWindowVisible());
        EXPECT_EQ(popup->origin->key, "UpdateApp");
        ASSERT_TRUE(popup->source);
        popup->source->OnActionButtonClick();
        RunSeconds(4);
        EXPECT_FALSE(popup->IsWindowVisible());
        EXPECT_EQ(acknowledged, 101);
        EXPECT_TRUE(MailManager::Instance()->mails.empty());
    }
}

TEST_F(AccountsTest, AFirstLoginBeforeTheWelcomeDialogueLeavesTheAwardToIt)
{
    // The player's level 55 lies below 60 and the input dialogue has not been shown, so the login
    // only marks the award as ready.
    general.DialogWelcomRepeatLevel = 60;
    ReachLevel(55);
    Progress().EverShowInputDialog = false;
    ActionShowGetFacebookAward::ReadyShowAction = false;
    game->OnFbLogin(true);
    RunFrames(2);
    EXPECT_TRUE(Progress().EverLoginToFacebook);
    EXPECT_TRUE(ActionShowGetFacebookAward::ReadyShowAction);
    EXPECT_FALSE(IsShown(UIShowGetAwardPopup::NameId));
    game->CompleteLevel(55, 56, true);
    EXPECT_FALSE(ActionShowGetFacebookAward::ReadyShowAction) << "a finished level takes back an award not yet shown";
}

TEST_F(AccountsTest, AFailedLoginIsReportedFromLevel50OnAndGivesNothing)
{
    AnalyticsProbe::calls.clear();
    AnalyticsController::CreateInstance(true)->Owner()->AddComponent<AnalyticsProbe>();
    RunFrames(2);
    const int coins = game->GetCoins();
    // The noted calls are not cleared between the two logins, so the second number is a running
    // total: 0 after level 49, then 1 after level 50.
    for (const auto& [level, reported] : {std::pair{49, 0}, {50, 1}}) {
        ReachLevel(level);
        game->OnFbLogin(false);
        EXPECT_EQ(Heard("ConnectToFacebook"), reported) << level;
    }
    RunSeconds(1);
    EXPECT_EQ(game->GetCoins(), coins);
    EXPECT_FALSE(Progress().EverLoginToFacebook);
    EXPECT_FALSE(IsShown(UIShowGetAwardPopup::NameId));
}

} // namespace
