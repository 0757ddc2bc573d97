// A friend's code against the local server, with the game ended and started again in between.

#include "engine/ui/controls/InputField.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "server/GameServer.h"
#include "social/invite/UIInviteFriendsWithCodePopup.h"
#include "support/PlayerTest.h"

using namespace engine;

namespace {

/// A robot player of the server's seed data, whose tag is a code that a friend may enter.
constexpr char FriendsCode[] = "BOT000001";

class InviteWithServerTest : public PlayerTest {
protected:
    InviteWithServerTest()
    {
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
    }

    /// Whether the popup closed, as it does once the code is accepted.
    static bool Claim(const std::string& code)
    {
        gametool::StageTownScreen();
        const auto popup =
            UIMainController::Instance()->GetWindow<UIInviteFriendsWithCodePopup>(UIInviteFriendsWithCodePopup::NameId);
        popup->OpenPopup();
        RunSeconds(1);
        popup->Owner()->FindDescendant("Input")->GetComponent<InputField>()->SetText(code);
        popup->OnClaimButtonClick();
        RunSeconds(3);
        const bool closed = !popup->IsWindowVisible();
        if (const Ref<UIBaseWindow> refusal = UIMainController::Instance()->GetWindow("LostConnection"))
            refusal->CloseWindow();
        popup->CloseWindow();
        RunSeconds(1);
        return closed;
    }
    static int Coins() { return Game().GetCoins(); }
    static int Bombs() { return Game().GetBoosterCount(BoosterType::Bomb_Rainbow); }

    gametool::LocalServer server;
};

TEST_F(InviteWithServerTest, AFriendsCodePaysOnceAcrossARestart)
{
    const int coins = Coins(), bombs = Bombs();
    EXPECT_FALSE(Claim(GameServer::Instance().GetUserTag()));
    EXPECT_FALSE(Claim("NOBODY123"));
    EXPECT_EQ(Coins(), coins);

    EXPECT_TRUE(Claim(FriendsCode));
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    EXPECT_EQ(Bombs(), bombs + 1);

    Restart();
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
    EXPECT_TRUE(Progress().EverInputInviteCode);
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    EXPECT_EQ(Bombs(), bombs + 1);
    // The server remembers the claim, whatever the game forgot.
    EXPECT_FALSE(Claim(FriendsCode));
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    EXPECT_EQ(Bombs(), bombs + 1);
}

} // namespace
