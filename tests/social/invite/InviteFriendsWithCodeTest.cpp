/*
 * Claims invite codes through the real popup against a loopback server and checks the refusal
 * shown, the coins and bombs paid and the flag kept in the progress. The fixture stages the town,
 * points the game at that server and puts in an account; a test then serves an answer, opens the
 * popup and enters a code by script. The last test leaves the server aside and checks the shortest
 * name that the name window takes.
 */
#include "social/invite/UIInviteFriendsWithCodePopup.h"

#include "content/localization/Language.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "game/GameController.h"
#include "gametool/LocalServer.h"
#include "player/ProgressData.h"
#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "social/KelpSocialController.h"
#include "social/invite/UIInputNameWindow.h"
#include "social/records/SocialRecords.h"
#include "support/AwardCounter.h"
#include "support/LoopbackServer.h"
#include "support/WindowTest.h"

using namespace engine;

namespace {

constexpr char Popup[] = "InviteFriendsWithCodePopup";

class InviteFriendsWithCodeTest : public WindowTest {
protected:
    InviteFriendsWithCodeTest()
    {
        gametool::StageTownScreen();
        gametool::LocalServer::Use(server.Url());
        RunFrames(5);
        // The account is put in after the game has been pointed at the loopback server, and is
        // linked by hand, so the tests serve no sign-in answer.
        GameServer::Instance().ChangeAccount(std::make_shared<GameServerAccount>("7KQ3M9TXC", ""));
        GameServer::Instance().GetAccount()->SetLinked("session");
    }

    Ref<UIInviteFriendsWithCodePopup> Open()
    {
        const auto popup = manager->GetWindow<UIInviteFriendsWithCodePopup>(Popup);
        popup->OpenPopup();
        RunSeconds(1);
        return popup;
    }
    /// Enters a code and claims it; the refusal that shows, or "" for none.
    std::string Claim(const std::string& code)
    {
        // The popup has to be open with its claim tab still there. The text is set on the field
        // directly, and the last wait covers the server's answer.
        gametool::Play(fmt::format("tap {0}/Tabs/Claim\nwait 0.3", Popup));
        manager->GetWindow(Popup)->Owner()->FindDescendant("Input")->GetComponent<InputField>()->SetText(code);
        gametool::Play(fmt::format("tap {0}/Pages/Claim/Claim\nwait 1", Popup));
        // A refusal window that does not exist counts as none. One that shows is closed again, so
        // that it is not in the way of the next code.
        const Ref<UIBaseWindow> refusal = manager->GetWindow("LostConnection");
        if (!refusal || !refusal->IsWindowVisible())
            return "";
        const std::string text = refusal->Owner()->FindDescendant("Message")->GetComponent<Text>()->GetText();
        refusal->TryCloseWindowByEscapeButton();
        RunSeconds(1);
        return text;
    }
    static int Coins() { return GameController::Instance()->GetCoins(); }
    static int Bombs() { return GameController::Instance()->GetBoosterCount(BoosterType::Bomb_Rainbow); }

    LoopbackServer server;
};

TEST_F(InviteFriendsWithCodeTest, EachRefusalShowsItsFormAndPaysNothing)
{
    struct Case {
        std::string code, answer, form;
    };
    const std::string own = GameServer::Instance().GetUserTag();
    // An ok status alone is no success: without data it counts as a server error, as does an
    // unknown status, while a plain error is shown as a connection problem. An empty answer marks
    // a code that is refused without asking the server.
    const std::vector<Case> cases{
        {"", "", "LostConnectionPopup.emptyCode"},
        {own, "", "LostConnectionPopup.selfCodeError"},
        {"FRIEND1", R"({"status":"ok","data":{"code":10001}})", "LostConnectionPopup.userMissing"},
        {"FRIEND1", R"({"status":"ok","data":{"code":10002}})", "LostConnectionPopup.codeUsed"},
        {"FRIEND1", R"({"status":"ok"})", "LostConnectionPopup.serverError"},
        {"FRIEND1", R"({"status":"error"})", "LostConnectionPopup.CheckConnection"},
        {"FRIEND1", R"({"status":"WWWerror"})", "LostConnectionPopup.serverError"},
    };
    const int coins = Coins(), bombs = Bombs();
    Open();
    size_t sent = 0;
    for (const Case& each : cases) {
        const bool sends = !each.answer.empty();
        if (sends)
            server.Serve("/v2/invite.claimreward", each.answer);
        EXPECT_EQ(Claim(each.code), Language::Get(each.form)) << each.code << " " << each.answer;
        sent += sends ? 1 : 0;
        // The running total shows which codes went out: it stays 0 for the empty code and the
        // player's own, then grows by one a case up to 5.
        EXPECT_EQ(server.Requests("/v2/invite.claimreward").size(), sent) << each.code;
        EXPECT_TRUE(manager->GetWindow(Popup)->IsWindowVisible());
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Bombs(), bombs);
    // A refusal leaves the flag unset; once a code is accepted it is set, and the claim tab is
    // gone.
    EXPECT_FALSE(GameController::GetProgress().EverInputInviteCode);
}

TEST_F(InviteFriendsWithCodeTest, AnAcceptedCodePaysOnceAndLeavesOnlyTheInviteTab)
{
    server.Serve("/v2/invite.claimreward", R"({"status":"ok","data":{"code":0}})");
    const int coins = Coins(), bombs = Bombs();
    const auto popup = Open();
    EXPECT_EQ(Claim("FRIEND1"), "");
    EXPECT_TRUE(popup->IsWindowCompletelyClosed());
    EXPECT_EQ(Json::Parse(server.Requests("/v2/invite.claimreward").at(0).body)["inviteUseId"].AsString(), "FRIEND1");
    // Paid with the server's answer, so that ending the game while the award shows loses nothing.
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    EXPECT_EQ(Bombs(), bombs + 1);
    EXPECT_TRUE(GameController::GetProgress().EverInputInviteCode);
    gametool::Play("wait-for window ShowGetAwardPopup");

    manager->GetWindow("ShowGetAwardPopup")->CloseWindow();
    RunSeconds(2);
    // The same sum as before the award was closed: closing it must not pay a second time.
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    Open();
    gametool::Play(fmt::format("expect not object {0}/Tabs/Claim\nexpect object {0}/Pages/Invite", Popup));
    // The invite tab stays where its page's open tab lies over it.
    const Ref<SceneObject> panel = manager->GetWindow(Popup)->Owner()->FindDescendant("Panel");
    // World positions are compared because the two tabs hang under different parents, where local
    // positions would not match.
    const Vec3 tab = panel->FindDescendant("Tabs")->FindDescendant("Invite")->WorldPosition();
    const Vec3 open = panel->FindDescendant("Pages")->FindDescendant("Invite")->FindDescendant("Tab")->WorldPosition();
    EXPECT_NEAR(tab.x, open.x, 0.05);
    EXPECT_NEAR(tab.y, open.y, 0.05);
}

TEST_F(InviteFriendsWithCodeTest, AnAcceptedCodesCoinsCountUpToTheBalanceAndNotPastIt)
{
    server.Serve("/v2/invite.claimreward", R"({"status":"ok","data":{"code":0}})");
    Open();
    EXPECT_EQ(Claim("FRIEND1"), "");
    gametool::Play("wait-for window ShowGetAwardPopup");
    // Stepping one frame at a time catches a counter that overshoots on the way, not just one that
    // ends wrong. The values must not be empty, as max and back need an element.
    const std::vector<int> shown = award_counter::WhileTheCoinsFly([] { RunFrames(1); });
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(std::ranges::max(shown), Coins());
    EXPECT_EQ(shown.back(), Coins());
}

TEST_F(InviteFriendsWithCodeTest, ANameNeedsThreeCharacters)
{
    const auto social = KelpSocialController::CreateInstance(true);
    social->MyProfileInfo = UserProfileS{};
    social->MyProfileInfo->nick = "Old";
    const auto window =
        manager->LoadWindowByPrefab(LoadTemplate<UIBaseWindow>("social/InputNameWindow"), true).As<UIInputNameWindow>();
    window->OpenPopup();
    RunSeconds(1);
    gametool::Play("tap InputNameWindow/Input\ntype Jo\ntap InputNameWindow/OK\nwait-for window InformationTextPopup");
    EXPECT_EQ(social->MyProfileInfo->nick, "Old");
    EXPECT_TRUE(window->IsWindowVisible());
    // The refused text stays in the field, so typing one more letter makes Joe out of Jo. Two
    // characters are refused and three are enough, which tests both sides of the limit.
    gametool::Play("tap InputNameWindow/Input\ntype e\ntap InputNameWindow/OK\nwait-for closed InputNameWindow");
    EXPECT_EQ(social->MyProfileInfo->nick, "Joe");
}

} // namespace
