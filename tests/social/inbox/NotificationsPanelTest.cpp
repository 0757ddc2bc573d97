#include "social/inbox/UINotificationsPanel.h"

#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "social/KelpSocialController.h"
#include "social/SocialServerTest.h"

using namespace engine;

namespace {

class NotificationsPanelTest : public SocialServerTest {
protected:
    NotificationsPanelTest()
    {
        social->MyProfileInfo = UserProfileS{.usertag = "ME"};
        Answer("mails.fetchlist", Json(), "error");
    }

    size_t Fetches() { return server.Requests("/v2/mails.fetchlist").size(); }

    Ref<KelpSocialController> social = KelpSocialController::CreateInstance(true);
};

TEST_F(NotificationsPanelTest, FailedAnswersAreAskedAgainOnceEachUntilOneComesThrough)
{
    const Ref<UIGameWindow> town = gametool::StageTownScreen();
    const Ref<UINotificationsPanel> panel = town->notificationsPanel;
    ASSERT_TRUE(RunUntil([&] { return Fetches() == 1; }, 5));
    RunSeconds(1);
    ASSERT_TRUE(panel->gotRequestsError);

    // Focus comes back while the answers fail: the one repeat that goes out replaces the one that was waiting.
    panel->OnApplicationFocus(true);
    RunSeconds(3);
    EXPECT_EQ(Fetches(), 2u);
    RunSeconds(7);
    EXPECT_EQ(Fetches(), 2u);

    Answer("mails.fetchlist", Json::Array());
    RunSeconds(4);
    EXPECT_EQ(Fetches(), 3u);
    EXPECT_FALSE(panel->gotRequestsError);

    // After a good answer neither time nor focus asks again.
    RunSeconds(12);
    panel->OnApplicationFocus(true);
    RunSeconds(3);
    EXPECT_EQ(Fetches(), 3u);
}

} // namespace
