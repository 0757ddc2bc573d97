/*
 * Runs the notification scheduling against the desktop push service, whose scheduled map holds
 * what was posted under its id. Posting takes a few frames, so the helpers run frames before a
 * test counts entries. The clock is virtual and set two hours ahead of UTC, which lets the tests
 * tell local time from UTC.
 */
#include "game/notifications/NotificationsController.h"

#include "core/DateTimeUtils.h"
#include "engine/data/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "game/notifications/PushMessagingController.h"
#include "platform/LocalNotifications.h"
#include "platform/Push.h"
#include "shop/iap/IAPHistory.h"
#include "support/PlayerTest.h"

using namespace engine;
using namespace platform;

namespace {

class NotificationsControllerTest : public PlayerTest {
protected:
    NotificationsControllerTest()
    {
        // The frames let anything that startup posts arrive before the clear, so that the tests
        // count only their own entries.
        RunFrames(5);
        push.scheduled.clear();
    }

    // The virtual clock holds UTC, so local 7:00 is stored as 5:00 with an offset of two hours.
    // The hour must be at least 2.
    static void SetLocalTime(int day, int hour, int minute = 0, int second = 0)
    {
        Clock::UseVirtual(DateTime(2030, 3, day, hour - 2, minute, second));
        Clock::SetUtcOffset(TimeSpan::FromHours(2));
    }

    void InstallAndScheduleRecalls()
    {
        SetLocalTime(1, 7);
        Storage().IAPHistory()._firstLaunchUnixTime = DateTimeUtils::GetCurrentTime();
        // The ids of posted recalls live in this store. Clearing it makes each call a new install,
        // so a loop can schedule again.
        KeyValueStore::DeleteAll();
        push.scheduled.clear();
        NotificationsController::TryScheduleNewPlayerRecallNotifications();
        RunFrames(2);
    }

    void Leave()
    {
        NotificationsController::SchedulePushNotifications(NotificationsController::ScheduleAllLocalNotisfications());
        RunFrames(2);
    }

    // Initialised before the constructor body, which already uses it. The cast throws if another
    // push service is current.
    DesktopPush& push = dynamic_cast<DesktopPush&>(Push::Current());
};

TEST_F(NotificationsControllerTest, RecallsArePostedOnceForTheNextLocalDay)
{
    InstallAndScheduleRecalls();
    NotificationsController::TryScheduleNewPlayerRecallNotifications();
    ASSERT_EQ(push.scheduled.size(), 2);
    const Json& morning = push.scheduled.at(KeyValueStore::GetString("LocalNotificationId_NewPlayerRecallMorn"));
    // The text is in UTC: 7:00 AM is 09:00 on the local clock, so a return at 08:00 still comes
    // before it.
    EXPECT_EQ(morning["send_after"].AsString(), "Saturday, March 2, 2030 7:00:00 AM");
    EXPECT_EQ(morning["headings"]["en"].AsString(), "Good morning from Orvandel!");
    EXPECT_EQ(morning["include_player_ids"].Dump(), R"(["desktop"])");
}

TEST_F(NotificationsControllerTest, ComingBackWithdrawsTheRecallsStillToCome)
{
    // At 8 both recalls are ahead and are withdrawn; at 12 the morning one has passed and stays;
    // at 18 both have.
    for (const auto& [hour, left] : {std::pair{8, 0}, {12, 1}, {18, 2}}) {
        InstallAndScheduleRecalls();
        SetLocalTime(2, hour);
        NotificationsController::CheckIfNewPlayerIsRecalled();
        EXPECT_EQ(push.scheduled.size(), left) << hour;
    }
}

TEST_F(NotificationsControllerTest, OneLivesReminderWaitsWhileAHeartIsMissingAndPushesAreOn)
{
    Leave();
    EXPECT_TRUE(push.scheduled.empty());
    Game().RemoveOneHeart();
    GameController::DisablePushNotifications();
    Leave();
    EXPECT_TRUE(push.scheduled.empty());
    GameController::EnablePushNotifications();
    // Leaving twice must not add a second reminder for the same missing heart.
    Leave();
    Leave();
    EXPECT_EQ(push.scheduled.size(), 1);
}

TEST_F(NotificationsControllerTest, AnUnregisteredDevicePostsNothing)
{
    push.outcome = Outcome::Cancel;
    PushMessagingController::Instance()->pushUserId.reset();
    PushMessagingController::Instance()->StartPushService();
    RunFrames(2);
    // Posting works again from here, so an empty map can only come from the missing user id.
    push.outcome = Outcome::Succeed;
    InstallAndScheduleRecalls();
    EXPECT_TRUE(push.scheduled.empty());
}

TEST_F(NotificationsControllerTest, AnIdCannotLeaveItsPlaceInTheAddress)
{
    // The slash and the question mark have meanings of their own in an address. The entry goes
    // only if the id arrives whole, as one segment.
    push.scheduled["../a?b"] = {};
    NotificationsController::TryCancelScheduledPushNotification("../a?b");
    EXPECT_TRUE(push.scheduled.empty());
}

TEST_F(NotificationsControllerTest, BuildersCountFromLocalTime)
{
    // The daily quest time is 10:20 local: a second before it the delay is 1, and at 10:20 itself
    // there is nothing left to schedule.
    SetLocalTime(1, 10, 19, 59);
    EXPECT_EQ(NotificationsController::ScheduleDailyQuestNotifications().value().sendAfterSeconds, 1);
    SetLocalTime(1, 10, 20);
    EXPECT_FALSE(NotificationsController::ScheduleDailyQuestNotifications());
    EXPECT_EQ(NotificationsController::ScheduleMissingForNDaysNotification(7).notificationType,
              LocalNotificationType::Missing7Days);
    EXPECT_EQ(NotificationsController::ScheduleMissingForNDaysNotification(4).notificationType,
              LocalNotificationType::General);

    NotificationsController().ScheduleLocalNotification({.scheduledTime = DateTimeUtils::GetCurrentTime() + 60});
    const auto& device = dynamic_cast<DesktopLocalNotifications&>(LocalNotifications::Current());
    EXPECT_EQ(device.channels.size(), 3);
    // Sixty seconds after 10:20 local is 10:21, so the device is given local time, not the 8:21 of
    // UTC.
    EXPECT_EQ(device.scheduled.at(0).deliveryTime, DateTime(2030, 3, 1, 10, 21));
    EXPECT_EQ(device.scheduled.at(0).group, "game_channel0");
}

} // namespace
