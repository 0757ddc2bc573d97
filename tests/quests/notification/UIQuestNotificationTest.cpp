/*
 * Follows the quest banner of the town screen through its whole course: it slides in from a hidden
 * position, stays for the given seconds, slides back and switches itself off. The tests read its
 * anchored position between steps of simulated time.
 */
#include "quests/notification/UIQuestNotification.h"

#include "engine/ui/Image.h"
#include "quests/QuestSystem.h"
#include "support/TownTest.h"

namespace {

class UIQuestNotificationTest : public TownTest {
protected:
    UIQuestNotificationTest() : banner(screen->questNotification->GetComponent<UIQuestNotification>()) {}

    bool Shown() const { return banner->Owner()->IsActiveSelf(); }
    Vec2 Where() const { return banner->elementRectTransform->AnchoredPosition(); }

    Ref<UIQuestNotification> banner;
    // Taken from the game's own quests, as this fixture loads none.
    std::shared_ptr<Quest> quest = QuestSystem::Instance()->GetQuestByName("townhall_clear");
};

TEST_F(UIQuestNotificationTest, TheBannerSlidesInStaysAndSlidesAwayAtEitherCorner)
{
    ASSERT_TRUE(banner && quest);
    ASSERT_FALSE(Shown());
    banner->ShowNotification(quest, 2, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(banner->textElement->GetText(), "Sweep the town hall steps");
    EXPECT_NE(banner->questIconImage->GetSprite(), nullptr);
    EXPECT_EQ(banner->elementRectTransform->AnchorMin(), Vec2(1, 1));
    EXPECT_TRUE(banner->IsTweenerPlaying());
    // A slide ends within this time; the small margin keeps the check off the last frame.
    RunSeconds(0.55);
    EXPECT_EQ(Where(), banner->rightActivePosition);
    EXPECT_FALSE(banner->IsTweenerPlaying());
    // Outlasts the stay of two seconds, so the slide away has begun.
    RunSeconds(2);
    EXPECT_TRUE(banner->IsTweenerPlaying());
    RunSeconds(0.55);
    EXPECT_EQ(Where(), banner->rightHiddenPosition);
    EXPECT_FALSE(Shown());

    // The left one takes the left corner, and with no time to stay leaves as soon as it is in.
    banner->ShowNotification(quest, 0, false);
    EXPECT_EQ(banner->elementRectTransform->AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(Where(), banner->leftHiddenPosition);
    RunSeconds(0.55);
    EXPECT_TRUE(Shown());
    // With a stay of zero the second slide is already running.
    EXPECT_TRUE(banner->IsTweenerPlaying());
    RunSeconds(0.55);
    EXPECT_EQ(Where(), banner->leftHiddenPosition);
    EXPECT_FALSE(Shown());
}

} // namespace
