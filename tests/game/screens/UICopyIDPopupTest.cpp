/*
 * Opens the copy-id window twice and checks that its closing time counts from the first opening.
 * The second call comes at 1.0 seconds; the window is still up at 1.7 and gone by 2.3, where a
 * restarted timer would hold it until 3.0.
 */
#include "game/screens/settings/UICopyIDPopup.h"

#include "server/GameServer.h"
#include "server/accounts/GameServerAccount.h"
#include "support/WindowTest.h"

namespace {

class UICopyIDPopupTest : public WindowTest {};

TEST_F(UICopyIDPopupTest, ItShowsTheTagAndASecondOpeningDoesNotKeepItLonger)
{
    GameServer::Instance().ChangeAccount(std::make_shared<GameServerAccount>("7KQ3M9TXC", ""));
    const auto popup = manager->GetWindow<UICopyIDPopup>("CopyIDPopup");
    popup->OpenWindow();
    gametool::Play("wait 0.3\nexpect text 7KQ3M9TXC");
    RunSeconds(0.7);
    popup->OpenWindow();
    RunSeconds(0.7);
    EXPECT_TRUE(popup->IsWindowVisible());
    // The template keeps it for two seconds from the first opening.
    RunSeconds(0.6);
    EXPECT_FALSE(popup->IsWindowVisible());
}

} // namespace
