/*
 * Runs the game's Facebook actions against DesktopFacebook, whose outcome field decides how a
 * login dialog ends, and a local game server that links the account. A login takes time: a test
 * starts it, waits, and then reads the callbacks, the windows and the account data. The tests
 * cover the login with its failures, logout, requests for lives, the reminder, the login buttons
 * and the rewards.
 */
#include "server/facebook/FacebookActions.h"

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/net/Network.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "gametool/LocalServer.h"
#include "platform/DesktopFacebook.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "server/accounts/UserAccountController.h"
#include "server/accounts/UserAccountData.h"
#include "server/screens/FbLoginButton.h"
#include "server/screens/UIFacebookloginPopUp.h"
#include "social/inbox/RequestsManager.h"
#include "support/FakeDevice.h"
#include "support/LoopbackServer.h"
#include "support/WindowTest.h"

using namespace engine;
using namespace platform;

namespace {

class FacebookActionsTest : public WindowTest {
protected:
    static void LogIn()
    {
        // Only starts the login; the wait gives it time to finish, so callers can check the result
        // straight away.
        FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, "test");
        gametool::Wait(2);
    }
    bool IsShown(const std::string& nameId) const
    {
        // HasWindow is asked first, so a window that was never made counts as not shown.
        return manager->HasWindow(nameId) && manager->GetWindow(nameId)->IsWindowVisible();
    }

    // Declared before the other member, so the server is up before the Facebook implementation is
    // chosen.
    gametool::LocalServer server;
    DesktopFacebook& facebook = Facebook::Use<DesktopFacebook>();
};

TEST_F(FacebookActionsTest, EachHandlerHearsOneResultAndTheCoverAlwaysCloses)
{
    for (const Outcome outcome : {Outcome::Fail, Outcome::Cancel, Outcome::Succeed}) {
        facebook.outcome = outcome;
        std::vector<bool> heard;
        // Two handlers, to show that the result reaches each of them and not just the first. They
        // hold a reference to a vector of this round, so none may remain when the round ends; the
        // IsEmpty check covers that.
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
    // The cover must be fully closed, not just closing, or it would still lie over the message.
    EXPECT_TRUE(manager->GetWindow("BackForFb")->IsWindowCompletelyClosed());
}

TEST_F(FacebookActionsTest, TheIdentityFollowsLoginAndLogout)
{
    // Taken before the login, as the state to compare with: the data must differ from it after the
    // login and match it again after the logout.
    const UserAccountData before;
    LogIn();
    FacebookActions::GetMyFacebookProfile(false);
    gametool::Wait(1);
    EXPECT_EQ(FacebookActions::User.ingame_friends, 3);
    EXPECT_EQ(FacebookActions::User.num_friends, 250);
    EXPECT_EQ(FacebookActions::ParseUserProfileToFriendInfo().FirstName, "Robin");
    EXPECT_TRUE(FacebookActions::LoadFriendIconFormCache(facebook.playerId));
    EXPECT_TRUE(UserAccountData().IsChanged(before));
    // This controller is made while logged in and outlives the logout, so it has to pick up the
    // change through UpdateUserAccount, which returns true for it.
    UserAccountController accounts;
    EXPECT_EQ(accounts.GetServerAuthType(), "Facebook");

    FacebookActions::FacebookLogout();
    EXPECT_TRUE(FacebookActions::userProfileIsEmpty());
    // Without an identity the count is -1, which differs from a player with no friends.
    EXPECT_EQ(FacebookActions::GetFacebookFriendsCount(), -1);
    EXPECT_FALSE(UserAccountData().IsChanged(before));
    EXPECT_TRUE(accounts.UpdateUserAccount());
    EXPECT_EQ(accounts.GetServerAuthType(), "Device");
}

TEST_F(FacebookActionsTest, ALoginThatTheGameServerDoesNotLinkIsUndoneAndSaysSo)
{
    // Lost, TimedOut and Garbled spoil the server's answer in the relay. Refused works through the
    // key file, and Cancelled and DialogFailed through the outcome of the dialog, so those three
    // pass the relay untouched.
    enum class Fault { None, Refused, Lost, TimedOut, Garbled, Cancelled, DialogFailed };
    // Atomic because the test writes it while the relay's handler, which may run on another
    // thread, reads it.
    std::atomic<Fault> fault = Fault::None;
    LoopbackServer relay;
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        const Fault now = fault;
        // Only the link request is disturbed; all other traffic is passed on in each case, so a
        // failure can come from nothing but the link.
        if (!request.path.starts_with("/v2/link.login") || now == Fault::None)
            return LoopbackServer::Relay(request, server.Url());
        if (now == Fault::Lost)
            return LoopbackServer::Response{.body = "{}", .dropAfter = 0};
        if (now == Fault::Garbled)
            return LoopbackServer::Response{"<html><body>gateway"};
        // The request is passed on before the answer is stalled, so in the time-out case the
        // server has already dealt with the link and only the client does not hear of it.
        LoopbackServer::Response answer = LoopbackServer::Relay(request, server.Url());
        if (now == Fault::TimedOut)
            answer.stallAfter = 0;
        return answer;
    });
    // From here on the game talks to the relay, which hands requests on to the local server.
    gametool::LocalServer::Use(relay.Url());
    Network::SetLoopbackPatience(0.2f);
    // Short time-outs, so that the stalled case ends well within the 30 seconds allowed below.
    Network::SetTimeouts(2, 2, 4);
    const std::string keyFile = DataFolder() + "/" + DesktopFacebook::KeyFileName;
    // Kept so that the proper key can be written back after the refused case has replaced it.
    const std::string key = Files::Read(keyFile).value();
    UserData& saved = StorageController::Instance()->Data().userData;
    // The game's own login first, so that each case's login is the one that carries the identity.
    ASSERT_TRUE(RunInRealTimeUntil(
        [] { return GameServer::Instance().GetAccount()->LinkingState == AccountLinkingState::Linked; }, 30));

    const std::vector<std::pair<const char*, Fault>> cases{
        // First, as answers that have been let go on after a stall never stall again.
        {"no answer in time", Fault::TimedOut},
        {"refused", Fault::Refused},
        {"a lost connection", Fault::Lost},
        {"a garbled answer", Fault::Garbled},
        {"cancelled", Fault::Cancelled},
        {"a failed dialog", Fault::DialogFailed},
        {"taken", Fault::None},
    };
    for (const auto& [name, failing] : cases) {
        fault = failing;
        // For the faults on the server's side the dialog itself succeeds; the login must then fail
        // at the link and be undone.
        facebook.outcome = failing == Fault::Cancelled      ? Outcome::Cancel
                           : failing == Fault::DialogFailed ? Outcome::Fail
                                                            : Outcome::Succeed;
        // The token that the game shows was not given for the id that it names, as far as the server can tell.
        Files::Write(keyFile, failing == Fault::Refused ? std::string(64, 'f') : key).OrThrow();
        std::vector<bool> heard;
        FacebookActions::OnFbLoginCallback.Add([&](bool success) { heard.push_back(success); });
        FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType::None, "test");
        // Real seconds, which the client's time-outs count.
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !heard.empty(); }, 30)) << name;
        // Lets go of the stalled answer, so that it does not hang on into the next case.
        relay.Resume();
        RunSeconds(1);

        const bool linked = failing == Fault::None;
        EXPECT_EQ(heard, std::vector({linked})) << name;
        // What the settings show.
        EXPECT_EQ(FacebookActions::IsFacebookLoggedIn(), linked) << name;
        EXPECT_EQ(UserAccountData().FacebookUserID, linked ? facebook.playerId : "") << name;
        EXPECT_EQ(UserAccountController().GetServerAuthType(), linked ? "Facebook" : "Device") << name;
        if (!linked) {
            // The save is filled again from the current state, to show that an undone login leaves
            // no id there either.
            saved.Update();
            EXPECT_EQ(saved.facebookid, "") << name;
        }
        EXPECT_FALSE(IsShown("BackForFb")) << name;
        // A link that the game server did not take is told, and so is a login that Facebook could not make; only the
        // player's own cancel needs no word.
        EXPECT_EQ(IsShown("LostConnection"), !linked && failing != Fault::Cancelled) << name;
        // The message is closed here, or the next case would find it still open and could not tell
        // its own from this one.
        if (IsShown("LostConnection"))
            manager->GetWindow("LostConnection")->CloseWindow();
        RunSeconds(1);
    }
}

TEST_F(FacebookActionsTest, AskingForLivesLogsInFirstAndNeedsARecipientWhileSendingDoesNot)
{
    std::vector<bool> answered;
    // The pointer turns into a bool: a null result is noted as false, any other as true.
    FacebookActions::FbRequestCallBack = [&](const FacebookResult* result) { answered.push_back(result); };
    // Three calls give two answers. The first call is used up by the login, the second finds no
    // recipient and answers null, and sending then succeeds, so just one request goes out.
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
    // With these values the levels 20, 30 and 40 get the reminder: 25 and 35 are too close to the
    // one before, and from 45 on the three attempts are used up.
    settings.facebook_reminder_min_level = 20;
    settings.levels_between_facebook_reminder = 10;
    settings.max_display_attempts_facebook_reminder = 3;
    std::vector<int> shownAt;
    for (int level = 5; level < 70; level += 5) {
        GameController::GetProgress().Match3Level = level;
        FacebookActions::TryOpenFacebookReminder();
        if (IsShown("FacebookSignIn")) {
            shownAt.push_back(level);
            // Hidden at once, so that IsShown at the next level tells about that level alone.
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
        // A button counts as shown while its child "Face" is active; the button object itself is
        // not looked at.
        return std::ranges::count_if(
            buttons, [](const Ref<SceneObject>& button) { return button->Find("Face")->IsActiveSelf(); });
    };
    RunFrames(2);
    EXPECT_EQ(shown(), 2);
    // Only the first button is clicked, but both must hide, so the second has to learn of the
    // login by itself.
    buttons[0]->GetComponent<FbLoginButton>()->ClickButtonAction("test");
    gametool::Wait(2);
    EXPECT_EQ(shown(), 0);

    // Closing the login window brings them back only when it was the reminder.
    const auto popup = manager->GetWindow<UIFacebookloginPopUp>("FacebookSignIn");
    popup->OpenWindow();
    popup->ClickCloseButton();
    EXPECT_EQ(shown(), 0);
    // Opens the same window in the reminder's way; the close button then brings both buttons back.
    popup->OpenWindowWithShowButton();
    popup->ClickCloseButton();
    EXPECT_EQ(shown(), 2);
}

TEST_F(FacebookActionsTest, TheDirectLoginLogsNoToken)
{
    std::string log;
    // The listener writes to a local string, so it has to be removed before the test ends.
    const int listener = AddLogListener([&](LogLevel, const std::string& line) { log += line + "\n"; });
    SetLogEnabled(true);
    Build(R"({"FbLoginButton": {"button": "Face"}, "children": {"Face": {}}})")
        ->GetComponent<FbLoginButton>()
        ->CallFBLogin();
    gametool::Wait(2);
    RemoveLogListener(listener);
    EXPECT_TRUE(facebook.IsLoggedIn());
    // Shows that the login did write to the log; without this the missing token below would prove
    // nothing.
    EXPECT_NE(log.find("Facebook ok"), std::string::npos) << log;
    EXPECT_EQ(log.find(facebook.AccessToken()), std::string::npos) << log;
}

TEST_F(FacebookActionsTest, OnlyTheFirstLoginFromLevel50OnIsRewarded)
{
    gametool::StageTownScreen();
    GameController& game = *GameController::Instance();
    ProgressData& progress = GameController::GetProgress();
    const int coins = game.GetCoins();
    // The gain is counted from the start, not per login: 500 in the last two rows means that the
    // third login adds nothing. The login at level 49 gives no coins and does not use up the
    // reward either.
    for (const auto& [level, gain] : {std::pair{49, 0}, {60, 500}, {60, 500}}) {
        progress.Match3Level = progress.MaxMatch3Level = level;
        game.OnFbLogin(true);
        gametool::Wait(1);
        // The award popup is closed first and more time passes before the coins are compared.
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
    // The second call must find nothing left to give, so two invited friends still make two gifts.
    game.ReceiveInviteAward();
    EXPECT_EQ(RequestsManager::Instance()->RequestCount(), 2);
}

} // namespace
