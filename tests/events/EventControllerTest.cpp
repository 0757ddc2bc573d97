// The live special events: what the save and the server's list make of them, how returns to the town drive them, and
// what a soft reset leaves of them.

#include "core/DateTimeUtils.h"
#include "cutscenes/ActionManager.h"
#include "events/EventsTestSupport.h"
#include "events/special/LevelEventPart.h"
#include "events/special/RewardPart.h"
#include "events/special/UIEventNotificationController.h"

using namespace engine;

namespace {

/// The Unix time of a day's midnight in UTC.
int Midnight(int day, int month = 12)
{
    // The year is fixed at 2026, so the tests build their January 2027 dates in full.
    return DateTimeUtils::DateTimeToUnixTime(DateTime(2026, month, day, 0, 0, 0));
}

// The clock stands at noon on 29 December 2026. "plain" ends at midnight of the 28th and is turned
// away, while "locked" ends on the 31st and gets in: its condition of 999 levels keeps it
// unavailable, not out of the map.
TEST_F(EventsTest, TheServersListAddsOnlyEventsThatHaveATemplateAndHaveNotEnded)
{
    Events().AddEventByJson(R"({"data": [
        {"id": "fair", "start": "2026-12-28", "end": "2027-01-04"},
        {"id": "unknown", "start": "2026-12-28", "end": "2027-01-04"},
        {"id": "plain", "start": "2026-12-20", "end": "2026-12-28"},
        {"id": "locked", "start": "2026-12-28", "end": "2026-12-31"}]})");
    ASSERT_TRUE(Events().HasEvent("fair"));
    EXPECT_FALSE(Events().HasEvent("unknown"));
    EXPECT_FALSE(Events().HasEvent("plain")) << "its end lies in the past";
    EXPECT_TRUE(Events().HasEvent("locked"));
    const auto fair = Events().GetByKey("fair");
    EXPECT_EQ(fair->StartDate(), Midnight(28));
    EXPECT_EQ(fair->EndDate(), DateTimeUtils::DateTimeToUnixTime(DateTime(2027, 1, 4, 0, 0, 0)));
    // Added events are set up while available, and started only by the next return to the town.
    EXPECT_TRUE(fair->Inited());
    EXPECT_FALSE(fair->IsStarted());
    EXPECT_EQ(Calls("locked").init, 0);
    EnterTown();
    EXPECT_TRUE(fair->IsStarted());
    EXPECT_EQ(Calls("fair").start, 1);
    EXPECT_EQ(Calls("locked").start, 0) << "an unavailable event is left alone";

    // In turn: no text, an array in place of the object, a number for the list, entries of the
    // wrong kind, and text cut short. None may throw or disturb the two events already held.
    for (const char* broken : {"", "[]", R"({"data": 5})", R"({"data": [5, {"id": 3}]})", "{\"data\": [{"})
        EXPECT_NO_THROW(Events().AddEventByJson(broken)) << broken;
    EXPECT_EQ(Events().Events().size(), 2u);
}

TEST_F(EventsTest, ABadDateForALiveEventEndsItAtTheNextReturnAndItStaysInTheMap)
{
    Events().AddEventByJson(List("fair", "2026-12-28", "2027-01-04"));
    EnterTown();
    // The month and day lack their leading zeros, so the date is not read and the end becomes 0,
    // which lies before the current time and so counts as ended.
    Events().AddEventByJson(List("fair", "2026-12-28", "2027-1-4"));
    EXPECT_EQ(Events().GetByKey("fair")->EndDate(), 0);
    EnterTown();
    EnterTown();
    // One end for each of the two returns after the bad list. The return before it started the
    // event, so none was left to update it.
    EXPECT_EQ(Calls("fair").end, 2) << "an ended event ends again on every return";
    EXPECT_EQ(Calls("fair").update, 0);
    EXPECT_TRUE(Events().HasEvent("fair"));
}

TEST_F(EventsTest, AnEventThatEndsWhileTheGameRunsIsDroppedAtTheNextStart)
{
    Events().AddEventByJson(List("fair", "2026-12-28", "2026-12-30"));
    EnterTown();
    // From noon on the 29th to 01:00 on the 30th, one hour past the end at midnight.
    Clock::Jump(TimeSpan::FromHours(13));
    EnterTown();
    EXPECT_EQ(Calls("fair").end, 1);
    ASSERT_EQ(SavedAndReread()->eventData.events.size(), 1u) << "the save keeps what the map holds";

    // The counts are static and outlive a restart; clearing them leaves only what the load does.
    ProbePart::calls.clear();
    Restart();
    EXPECT_EQ(Calls("fair").end, 1) << "the load ends it once";
    EXPECT_FALSE(Events().HasEvent("fair"));
    EXPECT_TRUE(SavedAndReread()->eventData.events.empty());
}

TEST_F(EventsTest, AnEventThatEndedWhileTheGameWasClosedPlaysItsClosingAtTheFirstReturnToTheTown)
{
    // Gives the badge a mould to be made from, so that the empty list of notifications below
    // cannot be put down to a missing asset.
    AddAsset("BundleUI/SpecialOffer/FairBadge.mould", R"({"UIEventNotification": {}})");
    Events().AddEventByJson(List("fair", "2026-12-28", "2026-12-30"));
    EnterTown();
    ASSERT_TRUE(Events().GetByKey("fair")->IsStarted());
    // The track's cutscene after level 5 is passed unseen; an ended event does not show it.
    GameController::GetProgress().GetMatch3Data("fair", Match3Type::Event).level = 8;

    // The game starts again two days on, the controller before the town.
    StorageController::Instance()->SaveAll(false);
    // The save was made while the event was live. Noon of the 29th becomes noon of the 31st, a day
    // and a half past the end. The fixture's Restart would not do here, as it loads the town at
    // once.
    Clock::Jump(TimeSpan::FromDays(2));
    DestroyImmediately(Game().Owner());
    AddAsset("Elsewhere.scene", R"({"children": {}})");
    Scenes::Load("Elsewhere");
    Local().ClearSave();
    ProbePart::calls.clear();
    CreatePersistentManagers();
    RunFrames(2);
    EXPECT_EQ(Calls("fair").end, 1);
    EXPECT_FALSE(Events().HasEvent("fair"));
    EXPECT_FALSE(ActionManager::IsRunning());
    ASSERT_EQ(SavedAndReread()->eventData.events.size(), 1u) << "the closing is still owed";

    Scenes::Load("MapScene");
    RunSeconds(0.2);
    // UpdateEvents is called by itself because EnterTown also runs one second, which outlasts the
    // closing's pause of 0.5 seconds and would miss it running.
    Events().UpdateEvents();
    EXPECT_TRUE(ActionManager::IsRunning()) << "the first return to the town plays it";
    RunSeconds(1);
    EXPECT_FALSE(ActionManager::IsRunning());
    EXPECT_TRUE(Game().GameUI->eventNotificationController->notifications.empty()) << "an ended event has no badge";
    EnterTown();
    EXPECT_FALSE(ActionManager::IsRunning()) << "once";
    EXPECT_TRUE(SavedAndReread()->eventData.events.empty());
    EXPECT_EQ(Calls("fair").end, 2);
    EnterTown();
    EXPECT_EQ(Calls("fair").end, 2) << "gone after the first return";
}

TEST_F(EventsTest, TheSaveKeepsEachEventsProgressAndTheListsDatesWinOverTheSavedOnes)
{
    Events().AddEventByJson(List("fair", "2026-12-28", "2027-01-04"));
    EnterTown();
    const auto fair = std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"));
    fair->GetPart<LevelEventPart>()->Progress = 4;
    // The argument is an index, while the save names levels: the rewards sit at levels 1, 3 and 6,
    // so index 1 is written as 3.
    fair->GetPart<RewardPart>()->ReceivedReward(1);
    const auto saved = SavedAndReread();
    ASSERT_EQ(saved->eventData.events.size(), 1u);
    const auto& record = *saved->eventData.events[0];
    EXPECT_EQ(record.id, "fair");
    EXPECT_TRUE(record.started);
    EXPECT_EQ(record.progress, 4);
    EXPECT_EQ(record.rewards, std::vector<int>{3});
    EXPECT_EQ(record.currencyType, SoftCurrencyType::NewYear2017);
    EXPECT_EQ(record.endDate, DateTimeUtils::DateTimeToUnixTime(DateTime(2027, 1, 4, 0, 0, 0)));

    Restart();
    ASSERT_TRUE(Events().HasEvent("fair"));
    auto back = std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"));
    EXPECT_TRUE(back->IsStarted());
    EXPECT_EQ(back->GetPart<LevelEventPart>()->Progress, 4);
    EXPECT_TRUE(back->GetPart<RewardPart>()->rewards[1].Received());
    // Restart does not clear the probe's counts, so this 1 is the start from before it; a second
    // start would make it 2.
    EXPECT_EQ(Calls("fair").start, 1) << "a started event does not start again";

    // The server moves the dates: the saved progress stays, the dates are the list's.
    Events().Clear();
    // This is the controller's own Restart, not the fixture's: the game keeps running, and with
    // the map cleared the progress can come back only from the stored event data.
    Events().Restart();
    Events().AddEventByJson(List("fair", "2026-12-29", "2027-01-10"));
    back = std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"));
    EXPECT_EQ(back->GetPart<LevelEventPart>()->Progress, 4);
    EXPECT_EQ(back->EndDate(), DateTimeUtils::DateTimeToUnixTime(DateTime(2027, 1, 10, 0, 0, 0)));
}

TEST_F(EventsTest, ASoftResetLeavesTheSavedEventsAsTheyWere)
{
    Events().AddEventByJson(List("fair", "2026-12-28", "2027-01-04"));
    EnterTown();
    std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"))->GetPart<LevelEventPart>()->Progress = 7;
    StorageController::Instance()->SaveAll(false);

    Game().SoftReset();
    EXPECT_TRUE(Events().Events().empty());
    // The reset's own save comes while the map is empty.
    StorageController::Instance()->Data().Update();
    // An update from the empty map must not wipe the stored record, since the event has to come
    // back from it after ResetData.
    ASSERT_EQ(Section().events.size(), 1u);
    Game().ResetData();
    ASSERT_TRUE(Events().HasEvent("fair"));
    EXPECT_EQ(
        std::static_pointer_cast<SpecialEventItem>(Events().GetByKey("fair"))->GetPart<LevelEventPart>()->Progress, 7);
    EXPECT_EQ(SavedAndReread()->eventData.events.at(0)->progress, 7);
}

TEST_F(EventsTest, ARecordOfARemovedTemplateOrADamagedSectionLoadsAsNoEvent)
{
    // The first record is well formed but names an id that the settings do not have; its end, in
    // 2030, rules out being dropped as over. The others have a number for the items, a string for
    // the section, and an item whose type is a number.
    for (const char* section : {R"({"items": [{"typeInfo": {"fullName": "EventData+SEvent"},
                                    "JSONnodeData": "{\"id\": \"gone\", \"endDate\": 1900000000}"}]})",
                                R"({"items": 7})", R"("rubbish")", R"({"items": [{"typeInfo": 1}]})"}) {
        const auto save =
            SaveUserData::Parse(R"({"progressData": {"Match3Level": 5}, "eventData": )" + std::string(section) + "}");
        EXPECT_EQ(save->progressData.Match3Level, 5) << section;
        StorageController::Instance()->Data().eventData = save->eventData;
        Events().Clear();
        Events().Restart();
        EXPECT_TRUE(Events().Events().empty()) << section;
        EXPECT_TRUE(SavedAndReread()->eventData.events.empty()) << section;
    }
}

TEST_F(EventsTest, TheCutsceneConditionAsksForAnAvailableAndSetUpEvent)
{
    Events().AddEventByJson(R"({"data": [{"id": "fair", "start": "2026-12-28", "end": "2027-01-04"},
                                          {"id": "locked", "start": "2026-12-28", "end": "2027-01-04"}]})");
    std::shared_ptr<EventItem> item;
    EXPECT_TRUE(Events().TryGetByKey("fair", item));
    EXPECT_TRUE(item->IsAvailableAndInited());
    EXPECT_TRUE(Events().TryGetByKey("locked", item));
    EXPECT_FALSE(item->IsAvailableAndInited());
    // "plain" has a template but was not in the list. The failed lookup must also clear the
    // pointer, which still holds "locked" from the call before.
    EXPECT_FALSE(Events().TryGetByKey("plain", item));
    EXPECT_FALSE(item);
}

} // namespace
