#include "server/facebook/FacebookActions.h"

#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "gametool/LocalServer.h"
#include "platform/DesktopFacebook.h"
#include "player/StorageController.h"
#include "server/accounts/UserAccountController.h"
#include "server/accounts/UserAccountData.h"
#include "server/screens/FbLoginButton.h"
#include "server/screens/UIFacebookloginPopUp.h"
#include "social/inbox/RequestsManager.h"
#include "support/FakeDevice.h"
#include "support/WindowTest.h"

using namespace engine;
using namespace platform;

namespace {

class FacebookActionsTest : public WindowTest {
protected:
    static void LogIn()
    {
        FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, "test");
        gametool::Wait(2);
    }
    bool IsShown(const std::string& nameId) const
    {
        return manager->HasWindow(nameId) && manager->GetWindow(nameId)->IsWindowVisible();
    }

    gametool::LocalServer server;
    DesktopFacebook& facebook = Facebook::Use<DesktopFacebook>();
};

TEST_F(FacebookActionsTest, EachHandlerHearsOneResultAndTheCoverAlwaysCloses)
{
    for (const Outcome outcome : {Outcome::Fail, Outcome::Cancel, Outcome::Succeed}) {
        facebook.outcome = outcome;
        std::vector<bool> heard;
        for (int i = 0; i < 2; ++i)
            FacebookActions::OnFbLoginCallback.Add([&](bool success) { heard.push_back(success); });
        LogIn();
        EXPECT_EQ(heard, std::vector(2, outcome == Outcome::Succeed));
        EXPECT_TRUE(FacebookActions::OnFbLoginCallback.IsEmpty());
        EXPECT_FALSE(IsShown("BackForFb"));
    }
}

TEST_F(FacebookActionsTest, WithoutANetworkThePlayerIsToldAndNoLoginStarts)
{
    Device::Use<FakeDevice>().online = false;
    LogIn();
    EXPECT_FALSE(FacebookActions::IsFacebookLoggedIn());
    EXPECT_TRUE(IsShown("LostConnection"));
    EXPECT_TRUE(manager->GetWindow("BackForFb")->IsWindowCompletelyClosed());
}

TEST_F(FacebookActionsTest, TheIdentityFollowsLoginAndLogout)
{
    const UserAccountData before;
    LogIn();
    FacebookActions::GetMyFacebookProfile(false);
    gametool::Wait(1);
    EXPECT_EQ(FacebookActions::User.ingame_friends, 3);
    EXPECT_EQ(FacebookActions::User.num_friends, 250);
    EXPECT_EQ(FacebookActions::ParseUserProfileToFriendInfo().FirstName, "Robin");
    EXPECT_TRUE(FacebookActions::LoadFriendIconFormCache(facebook.playerId));
    EXPECT_TRUE(UserAccountData().IsChanged(before));
    UserAccountController accounts;
    EXPECT_EQ(accounts.GetServerAuthType(), "Facebook");

    FacebookActions::FacebookLogout();
    EXPECT_TRUE(FacebookActions::userProfileIsEmpty());
    EXPECT_EQ(FacebookActions::GetFacebookFriendsCount(), -1);
    EXPECT_FALSE(UserAccountData().IsChanged(before));
    EXPECT_TRUE(accounts.UpdateUserAccount());
    EXPECT_EQ(accounts.GetServerAuthType(), "Device");
}

TEST_F(FacebookActionsTest, AskingForLivesLogsInFirstAndNeedsARecipientWhileSendingDoesNot)
{
    std::vector<bool> answered;
    FacebookActions::FbRequestCallBack = [&](const FacebookResult* result) { answered.push_back(result); };
    FacebookActions::RequestLives({"stranger"});
    gametool::Wait(2);
    FacebookActions::RequestLives({"stranger"});
    FacebookActions::FacebookSendLives({"stranger"});
    gametool::Wait(2);
    EXPECT_EQ(answered, std::vector({false, true}));
    ASSERT_EQ(facebook.sentRequests.size(), 1);
    EXPECT_EQ(facebook.sentRequests[0].data, "SENDLIFE");
}

TEST_F(FacebookActionsTest, TheReminderKeepsItsDistanceAndGivesUp)
{
    GameSettings& settings = *GameController::Instance()->GameSettings();
    settings.facebook_reminder_min_level = 20;
    settings.levels_between_facebook_reminder = 10;
    settings.max_display_attempts_facebook_reminder = 3;
    std::vector<int> shownAt;
    for (int level = 5; level < 70; level += 5) {
        GameController::GetProgress().Match3Level = level;
        FacebookActions::TryOpenFacebookReminder();
        if (IsShown("FacebookSignIn")) {
            shownAt.push_back(level);
            manager->GetWindow("FacebookSignIn")->HideWindowImmediately();
        }
    }
    EXPECT_EQ(shownAt, std::vector({20, 30, 40}));
}

TEST_F(FacebookActionsTest, LoginButtonsHideAfterALoginAndComeBackWhenTheReminderCloses)
{
    const auto makeButton = [] { return Build(R"({"FbLoginButton": {"button": "Face"}, "children": {"Face": {}}})"); };
    const Ref<SceneObject> buttons[] = {makeButton(), makeButton()};
    const auto shown = [&] {
        return std::ranges::count_if(
            buttons, [](const Ref<SceneObject>& button) { return button->Find("Face")->IsActiveSelf(); });
    };
    RunFrames(2);
    EXPECT_EQ(shown(), 2);
    buttons[0]->GetComponent<FbLoginButton>()->ClickButtonAction("test");
    gametool::Wait(2);
    EXPECT_EQ(shown(), 0);

    // Closing the login window brings them back only when it was the reminder.
    const auto popup = manager->GetWindow<UIFacebookloginPopUp>("FacebookSignIn");
    popup->OpenWindow();
    popup->ClickCloseButton();
    EXPECT_EQ(shown(), 0);
    popup->OpenWindowWithShowButton();
    popup->ClickCloseButton();
    EXPECT_EQ(shown(), 2);
}

TEST_F(FacebookActionsTest, TheDirectLoginLogsNoToken)
{
    std::string log;
    const int listener = AddLogListener([&](LogLevel, const std::string& line) { log += line + "\n"; });
    SetLogEnabled(true);
    Build(R"({"FbLoginButton": {"button": "Face"}, "children": {"Face": {}}})")
        ->GetComponent<FbLoginButton>()
        ->CallFBLogin();
    gametool::Wait(2);
    RemoveLogListener(listener);
    EXPECT_TRUE(facebook.IsLoggedIn());
    EXPECT_NE(log.find("Facebook ok"), std::string::npos) << log;
    EXPECT_EQ(log.find(facebook.AccessToken()), std::string::npos) << log;
}

TEST_F(FacebookActionsTest, OnlyTheFirstLoginFromLevel50OnIsRewarded)
{
    gametool::StageTownScreen();
    GameController& game = *GameController::Instance();
    ProgressData& progress = GameController::GetProgress();
    const int coins = game.GetCoins();
    for (const auto& [level, gain] : {std::pair{49, 0}, {60, 500}, {60, 500}}) {
        progress.Match3Level = progress.MaxMatch3Level = level;
        game.OnFbLogin(true);
        gametool::Wait(1);
        if (IsShown("ShowGetAwardPopup"))
            manager->GetWindow("ShowGetAwardPopup")->CloseWindow();
        gametool::Wait(3);
        EXPECT_EQ(game.GetCoins(), coins + gain) << level;
    }
}

TEST_F(FacebookActionsTest, EachAcceptedInvitationGivesOneGift)
{
    GameController& game = *GameController::Instance();
    game.listInvitedFriendID = {{"a", "1"}, {"b", "2"}};
    game.ReceiveInviteAward();
    game.ReceiveInviteAward();
    EXPECT_EQ(RequestsManager::Instance()->RequestCount(), 2);
}

} // namespace
