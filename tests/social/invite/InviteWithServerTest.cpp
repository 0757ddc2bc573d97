// A friend's code against the local server, with the game ended and started again in between.

#include "engine/ui/controls/InputField.h"
#include "gametool/LocalServer.h"
#include "gametool/gallery/WindowSamples.h"
#include "server/GameServer.h"
#include "social/invite/UIInviteFriendsWithCodePopup.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

#include <atomic>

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

TEST_F(InviteWithServerTest, AClaimWhoseAnswerWasLostPaysOnceWhenItIsAskedAgain)
{
    // The server takes the claim, and its answer is lost on the way back.
    LoopbackServer relay;
    std::atomic<int> lost = 1;
    relay.Route("*", [&](const LoopbackServer::Request& request) {
        LoopbackServer::Response answer = LoopbackServer::Relay(request, server.Url());
        if (request.path == "/v2/invite.claimreward" && lost > 0 && lost-- > 0)
            answer.dropAfter = 0;
        return answer;
    });
    gametool::LocalServer::Use(relay.Url());
    const int coins = Coins(), bombs = Bombs();
    EXPECT_FALSE(Claim(FriendsCode));
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Progress().EverInputInviteCode);

    // The game ends before the player tries again.
    Restart();
    ASSERT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }, 10));
    EXPECT_TRUE(Claim(FriendsCode));
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    EXPECT_EQ(Bombs(), bombs + 1);
    const auto claims = relay.Requests("/v2/invite.claimreward");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(Json::Parse(claims[0].body)["claimid"], Json::Parse(claims[1].body)["claimid"]);

    // An answer heard twice pays once.
    const auto popup =
        UIMainController::Instance()->GetWindow<UIInviteFriendsWithCodePopup>(UIInviteFriendsWithCodePopup::NameId);
    popup->Response(TryParseJson<InviteClaimRewardResponse>(R"({"status":"ok","data":{"code":0}})").value());
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + UIInviteFriendsWithCodePopup::RewardCoins);
    EXPECT_EQ(Bombs(), bombs + 1);
}

} // namespace
