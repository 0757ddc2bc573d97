/*
 * Drives the settings window and the windows reached from it, against a server run by the test and
 * a fake device that records opened links and the clipboard. Tests that need an account call LogIn
 * first; the scripts then tap, type and wait for windows. Failures are brought about on purpose,
 * by taking the device offline, stopping the server or changing the Facebook key, and the tests
 * check both the message shown and the state left behind.
 */
#include "audio/AudioManager.h"
#include "engine/app/Application.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "gametool/LocalServer.h"
#include "gametool/script/Targets.h"
#include "platform/DesktopFacebook.h"
#include "server/GameServer.h"
#include "server/facebook/FacebookActions.h"
#include "server/screens/UIUpdatePopup.h"
#include "support/FakeDevice.h"
#include "support/WindowTest.h"

using gametool::Play;

namespace {

class UISettingsWindowTest : public WindowTest {
protected:
    static void LogIn()
    {
        GameServer::Instance().TryLogin();
        // The login is answered later by the local server, so a second passes before the test goes
        // on.
        gametool::Wait(1);
    }

    // The fake device is put in place before the server member is built, since members are
    // initialised in the order they are declared.
    FakeDevice& device = platform::Device::Use<FakeDevice>();
    gametool::LocalServer server;
};

/// What the four switches read beneath them, in their order.
std::vector<std::string> Captions()
{
    std::vector<std::string> captions;
    for (const char* name : {"Music", "Sound", "Vibration", "Push"})
        captions.push_back(gametool::RequireObject(fmt::format("Switches/{}/Caption", name))
                               ->GetComponent<engine::Text>()
                               ->PlainText());
    return captions;
}

TEST_F(UISettingsWindowTest, SwitchesTakeEffectButOpeningSwitchesNothing)
{
    // Each switch shows by itself whether it is on, so each caption only names what it switches.
    const std::vector<std::string> names{"Music", "Sound", "Vibration", "Alerts"};
    // Pushes are off before the window opens. If opening it set off the switch's handler, they
    // would be on at the check below.
    GameController::DisablePushNotifications();
    Play("window Settings\nexpect not overflow\nexpect not raw-key");
    EXPECT_EQ(Captions(), names);
    EXPECT_FALSE(GameController::PushEnabled());
    Play("tap Push\ntap Switches/Music");
    EXPECT_EQ(Captions(), names);
    Play("key escape\nwait-for closed Settings");
    EXPECT_TRUE(GameController::PushEnabled());
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    // Sound was not tapped, so it shows that a switch changes only its own setting.
    EXPECT_TRUE(AudioManager::Instance()->IsSoundOn());
}

TEST_F(UISettingsWindowTest, TheFacebookButtonFollowsTheLogin)
{
    // A cancelled login must leave the button as it was. After a successful one the same button
    // logs out again.
    LogIn();
    Play("window Settings\nservice facebook cancel\ntap Account/Facebook\nwait 2\nexpect text \"Log in\"\n"
         "service facebook succeed\ntap Account/Facebook\nwait 2\nexpect text \"Log out\"\n"
         "tap Account/Facebook\nwait 2\nexpect text \"Log in\"");
}

TEST_F(UISettingsWindowTest, ALinkThatTheServerRefusesSaysSoAndLeavesLogIn)
{
    LogIn();
    // Facebook takes the player, but its token was not given for the id that it names, and the server refuses it.
    const std::string keyFile = engine::DataFolder() + "/" + platform::DesktopFacebook::KeyFileName;
    // The working key is kept, so that the second half can put it back and try the same button
    // again.
    const std::string key = engine::Files::Read(keyFile).value();
    engine::Files::Write(keyFile, std::string(64, 'f')).OrThrow();
    Play("window Settings\ntap Account/Facebook\nwait-for window LostConnection\nexpect text \"could not be linked\"\n"
         "tap LostConnection/Panel/Buttons/Accept\nwait-for closed LostConnection\nexpect closed BackForFb\n"
         "expect text \"Log in\"");
    // The refusal must undo the Facebook login as well, not only the button's text.
    EXPECT_FALSE(FacebookActions::IsFacebookLoggedIn());
    // With a token that holds, the same button links.
    engine::Files::Write(keyFile, key).OrThrow();
    Play("tap Account/Facebook\nwait 2\nexpect closed LostConnection\nexpect text \"Log out\"");
}

TEST_F(UISettingsWindowTest, LinksAndTheIdReachTheDevice)
{
    LogIn();
    Play("window Settings\ntap Photos\ntap Support\ntap CopyId\nwait-for window CopyIDPopup\nwait-for closed "
         "CopyIDPopup");
    // The checks below index into the list, so a wrong count has to end the test here.
    ASSERT_EQ(device.opened.size(), 2);
    EXPECT_EQ(device.opened[0],
              "https://orvandel.example/go?app=instgram&pkg=" + device.app.packageName + "&chn=" + AppUtils::GetCHN());
    EXPECT_TRUE(device.opened[1].starts_with("mailto:support@"));
    // Without this, a failed login could pass the next check with two empty strings.
    EXPECT_NE(device.clipboard, "");
    EXPECT_EQ(device.clipboard, GameServer::Instance().GetUserTag());
}

TEST_F(UISettingsWindowTest, TheInviteAndShareButtonsOpenTheirWindowsOverTheSettings)
{
    Play("window Settings");
    for (const auto& [button, window] :
         {std::pair{"Actions/Invite", "InviteFriendsWithCodePopup"}, std::pair{"Pages/Share", "SysSharePopup"}}) {
        Play(fmt::format("tap {}\nwait-for window {}", button, window));
        // The names run from the top down: the new window lies over Settings, which stays open.
        EXPECT_EQ(manager->GetAllActiveWindowNameId(), std::string(window) + "|Settings|Stage") << button;
        manager->GetWindow(window)->CloseWindow();
        Play(fmt::format("wait-for closed {}", window));
    }
}

TEST_F(UISettingsWindowTest, DataIsRemovedOnlyWithTheWordAndANetwork)
{
    LogIn();
    // Denying and pressing escape leave the field usable and its text in place. The later IRM
    // completes it to ConfIRM, so letter case does not count.
    Play("window AboutPopup\ntap Delete\nwait 1\ntap Input\ntype Conf\ntap DataRemovePopup/Deny\nwait 1\nkey "
         "escape\nwait 1");
    device.online = false;
    // Accepting the message tries again. The device is still offline, so the message comes back
    // and nothing is marked as removed.
    Play("tap Input\ntype IRM\ntap DataRemovePopup/Accept\nwait 1\ntap LostConnection/Accept\nwait 1\nexpect window "
         "LostConnection");
    EXPECT_FALSE(GameController::DataRemove);
    device.online = true;
    Play("tap LostConnection/Accept\nwait 2\nexpect text \"has been removed\"");
    EXPECT_TRUE(GameController::DataRemove);
    // Once the data is gone there is nothing to return to, so closing this message quits the
    // application.
    manager->GetWindow("LostConnection")->TryCloseWindowByEscapeButton();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(UISettingsWindowTest, ARemovalThatTheServerDidNotTakeSaysSoAndIsTriedAgain)
{
    LogIn();
    // Down, and then back without the sessions it had.
    server.Stop();
    Play("window DataRemovePopup\ntap Input\ntype confirm\ntap DataRemovePopup/Accept\nwait-for window LostConnection\n"
         "expect text \"trouble\"");
    EXPECT_FALSE(GameController::DataRemove);
    server.Restart();
    // The first retry fails because the restarted server does not know the old session. The
    // second, two seconds later, goes through.
    Play("tap LostConnection/Accept\nwait-for window LostConnection\nexpect text \"trouble\"\nwait 2\n"
         "tap LostConnection/Accept\nwait 2\nexpect text \"has been removed\"");
    EXPECT_TRUE(GameController::DataRemove);
}

TEST_F(UISettingsWindowTest, TheAboutPagesOpenTheirLinksAndAcceptingTheTermsIsRemembered)
{
    // With the key deleted first, the 1 read below can only come from accepting.
    engine::KeyValueStore::DeleteKey("agreePrivacyPolicy");
    Play("window AboutPopup\nexpect not overflow\ntap AboutPopup/Panel/Privacy\ntap AboutPopup/Panel/Terms\nwait-for "
         "window AcceptTermsPopup\nexpect not overflow\ntap AcceptTermsPopup/Panel/Read");
    EXPECT_THAT(device.opened,
                testing::ElementsAre("https://orvandel.example/privacy", "https://orvandel.example/terms"));
    // The first round uses the window that is already open, the second opens it again. Accepting
    // twice must still leave the value at 1.
    for (int time = 0; time < 2; ++time) {
        if (time > 0)
            Play("tap AboutPopup/Panel/Terms\nwait-for window AcceptTermsPopup");
        Play("tap AcceptTermsPopup/Panel/Buttons/Accept\nwait-for closed AcceptTermsPopup\nexpect window AboutPopup");
        EXPECT_EQ(engine::KeyValueStore::GetInt("agreePrivacyPolicy"), 1);
    }
}

TEST_F(UISettingsWindowTest, OnlyAnOptionalUpdateCanBePutOff)
{
    const auto popup = manager->GetWindow<UIUpdatePopup>("UpdatePopup");
    popup->OpenPopup(Recorder(), false);
    Play("wait 1\nexpect not text Exit\ntap Buttons/Skip\nwait-for closed UpdatePopup");
    // The type is set before the window opens again. A required update offers no Later, ignores
    // escape and stays open after Update is tapped.
    popup->updateType = UIUpdatePopup::UpdateType::HardUpdate;
    popup->OpenPopup(Recorder(), false);
    Play("wait 1\nexpect not text Later\nkey escape\ntap Buttons/Update\nwait 1\nexpect window UpdatePopup");
    // Both openings together give one report and one opened page, so escape on the required update
    // adds neither.
    EXPECT_EQ(reports, std::vector{PopupCallbackType::Accepted});
    EXPECT_EQ(device.opened.size(), 1);
}

} // namespace
