/*
 * Checks when milestones become ready, that each is reported as often as it should be, and that a
 * report survives the game being stopped. The Track methods update the tracker's counters and test
 * them against the events in the settings. A ready milestone goes to the back-office queue and, if
 * it has a token, to the attribution service, and its name is then marked in the save. Most of
 * these rules depend on order: the waiting event must reach the disk before the mark, and counters
 * must be saved along with it.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "analytics/backoffice/CustomParams.h"
#include "analytics/tracker/AppTrackerSettings.h"
#include "analytics/tracker/TrackerEvent.h"
#include "content/ResourceManager.h"
#include "core/DateTimeUtils.h"
#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "game/settings/DeploymentSettings.h"
#include "platform/Attribution.h"
#include "player/save/SaveUserData.h"
#include "player/save/StringCipher.h"
#include "server/records/FeatureRecords.h"
#include "shop/iap/IAPProduct.h"
#include "support/PlayerTest.h"

#include <future>
#include <thread>

using namespace AppTracker;

namespace {

constexpr int Day = DateTimeUtils::SECONDS_IN_DAY;

// The game starts with its shipped milestones, which are then cleared, so a test sees only those
// it adds. The desktop attribution records its events in a list instead of sending them.
class AppTrackerTest : public PlayerTest {
protected:
    AppTrackerTest() : attribution(platform::Attribution::Use<platform::DesktopAttribution>())
    {
        AnalyticsController::CreateInstance(true);
        RunFrames(2);
        Settings().events.clear();
    }
    // The settings are shared by every test of the process: the next one starts its game with those shipped.
    ~AppTrackerTest() override { Settings() = shipped; }

    static AppTrackerSettings& Settings() { return *ResourceManager::GetAnalyticsSettings()->appTrackerSettings; }
    static AppTrackerController& Tracker() { return *AppTrackerController::Instance(); }

    // The event is kept alive by the settings list, so the returned reference is good until that
    // list is cleared. Fields may still be set after adding, because milestones are looked at only
    // when a Track method runs. An empty token keeps the event away from attribution.
    template <class Kind>
    static Kind& Add(std::string name, std::string token = "tok123", bool once = true)
    {
        auto event = std::make_shared<Kind>();
        event->eventName = std::move(name);
        event->AdjustEventID = std::move(token);
        event->shouldBeSaved = once;
        Settings().events.push_back(event);
        return *event;
    }

    /// The back-office events, which wait in the queue while the game is offline.
    static std::vector<std::string> BackOffice()
    {
        std::vector<std::string> names;
        for (const auto& info : AnalyticsController::Waiting())
            names.push_back(info.InfoEventName);
        return names;
    }

    // Initialised before the constructor body clears the list, so it holds the shipped events. The
    // copy shares the event objects, which is enough because the tests change the list and not
    // those objects.
    const AppTrackerSettings shipped = Settings();
    platform::DesktopAttribution& attribution;
};

TEST_F(AppTrackerTest, AMilestoneIsReportedOncePerSaveUnlessItIsNotToBeSaved)
{
    auto& once = Add<TrackerSessionEvent>("sessions_2");
    once.sessions = 2;
    once.comparer = ComparerType::GreaterEqual;
    auto& always = Add<TrackerSessionEvent>("every_session", "tok456", false);
    always.sessions = 0;
    always.comparer = ComparerType::Greater;
    auto& silent = Add<TrackerSessionEvent>("silent", "");
    silent.reason = -1;
    silent.comparer = static_cast<ComparerType>(7);

    // Each call raises the counter first. At 1 only "every_session" is ready; at 2 "sessions_2"
    // joins it, ahead because it was added first; at 3 it is already marked, so four reports come
    // out in total.
    Tracker().sessions = 0;
    for (int i = 0; i < 3; ++i)
        AppTrackerController::TrackSessionEvents();
    EXPECT_THAT(BackOffice(), testing::ElementsAre("every_session", "sessions_2", "every_session", "every_session"));
    ASSERT_EQ(attribution.events.size(), 4u);
    // Index 1 is the single report of "sessions_2", between those of "every_session".
    EXPECT_EQ(attribution.events[1].token, "tok123");
    EXPECT_TRUE(Storage().Data().adjustData.IsEventTracked("sessions_2"));
    EXPECT_FALSE(Storage().Data().adjustData.IsEventTracked("silent")) << "a comparer out of range is never ready";

    const std::shared_ptr<CustomParams> paras = once.GetCustomParams();
    paras->Serialize();
    EXPECT_EQ(paras->strMapLong, "reason;0@@sessions;2@@");
    EXPECT_EQ(paras->strMapString, "eventName@;sessions_2@@AdjustEventID@;tok123@@");
}

TEST_F(AppTrackerTest, AReportedMilestoneIsInTheSaveFileBeforeTheGameCanBeKilled)
{
    Add<TrackerSessionEvent>("first_session").sessions = 1;
    auto& online = Add<TrackerOnlineTimeRegDayEvent>("online_first_day");
    online.comparer = ComparerType::GreaterEqual;
    online.regDay = 1;
    // An entry time of now puts the player on registration day 1, which the online milestone asks
    // for.
    Tracker().firstEntryTime = DateTimeUtils::GetCurrentTime();
    Tracker().sessions = 0;
    // This report is saved by the frame that follows. The online one below gets no frame before
    // the restart, so its call has to save by itself.
    AppTrackerController::TrackSessionEvents();
    RunFrames(1);
    // Losing focus saves at once: the phone may stop the game before another frame.
    AppTrackerController::TrackerOnlineTimeRegDayEventEvents();

    Restart();
    const AdjustData& section = Storage().Data().adjustData;
    EXPECT_TRUE(section.IsEventTracked("first_session"));
    EXPECT_TRUE(section.IsEventTracked("online_first_day"));
    // If the mark were saved without its counter, the loaded game would count on from an older
    // value.
    EXPECT_EQ(section.adjustStats.sessionsCount, 1) << "the counter that made it ready is saved with it";
}

TEST_F(AppTrackerTest, AReportedMilestoneIsInTheWaitingEventsFileBeforeTheSaveThatMarksIt)
{
    Add<TrackerSessionEvent>("first_session").sessions = 1;
    Tracker().sessions = 0;
    // The file writer is held up by another file for a while, as by a long queue to encipher.
    std::promise<void> release;
    // A shared future can be copied, and so can the function that holds it and is handed to the
    // writer.
    std::shared_future<void> released = release.get_future().share();
    engine::FileWriter::Write(engine::DataFolder() + "/slow", [released] {
        released.wait();
        return std::string("slow");
    });
    // The writer has to be freed from another thread: if the save waits for the events file, the
    // frame below blocks until the slow job ends, and nothing on this thread could end it.
    std::thread releasing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        release.set_value();
    });
    AppTrackerController::TrackSessionEvents();
    RunFrames(1);
    // Whatever the disk holds now is what a game killed now leaves.
    const std::string queue = engine::Files::Read(AnalyticsController::OfflineFilePath()).value_or("");
    // Both files are read before the flush, which would complete pending writes and hide a wrong
    // order.
    const std::string save = engine::Files::Read(LocalStorage::SavePath()).value_or("");
    // Joined before the assertions, because a fatal one leaves the function at once and destroying
    // a thread that is still joinable ends the program.
    releasing.join();
    engine::FileWriter::Flush();
    // A file that does not exist yet was read as empty text, and that is passed through without
    // deciphering.
    const auto plain = [](const std::string& bytes) {
        return bytes.empty() ? bytes : StringCipher::Decrypt(bytes, KelpConstants::Deployment().PPCake);
    };
    // The save is checked first and must hold the mark; without it, finding the event in the queue
    // would prove nothing about the order. The save may be plain text depending on a setting,
    // while the queue is always deciphered.
    ASSERT_THAT(LocalStorage::DontEncryptLocalSaves() ? save : plain(save), testing::HasSubstr("\"first_session\""))
        << "the save has marked it";
    EXPECT_THAT(plain(queue), testing::HasSubstr("\"first_session\""));
}

TEST_F(AppTrackerTest, AMilestoneWhoseEventWaitsFromARunEndedBeforeItsMarkIsReportedOnce)
{
    Add<TrackerSessionEvent>("first_session").sessions = 1;
    Tracker().sessions = 0;
    AppTrackerController::TrackSessionEvents();
    // The run ends before the end of the frame, whose save would have marked it: the next one reads the waiting
    // events from their file, and a save without the mark.
    engine::DestroyImmediately(AnalyticsController::Instance()->Owner());
    // The save data in memory outlives the controller here, so the mark is taken out by hand to
    // match a run that never reached its save.
    std::erase(Storage().Data().adjustData.events, "first_session");
    AnalyticsController::CreateInstance(true);
    RunFrames(2);
    ASSERT_EQ(std::ranges::count(BackOffice(), "first_session"), 1);

    // Back at zero, the next call makes the milestone ready again. The event already waiting from
    // the file must hold back a second report, and the mark that was missing must now be set.
    Tracker().sessions = 0;
    AppTrackerController::TrackSessionEvents();
    RunFrames(1);
    EXPECT_EQ(std::ranges::count(BackOffice(), "first_session"), 1);
    // The one event is from the first run; the second sent nothing to attribution either.
    EXPECT_EQ(attribution.events.size(), 1u);
    EXPECT_TRUE(Storage().Data().adjustData.IsEventTracked("first_session"));
    engine::DestroyImmediately(AnalyticsController::Instance()->Owner());
}

TEST_F(AppTrackerTest, ARegistrationDayCoinMilestoneIsEvaluatedTwicePerSpend)
{
    // The milestone is not saved as done, since otherwise the first evaluation would mark it and
    // the second would leave no trace.
    auto& coins = Add<TrackerCoinSpentRegDayEvent>("coins_first_day", "", false);
    coins.coinMileStone = 100;
    coins.comparer = ComparerType::GreaterEqual;
    coins.regDay = 1;
    Tracker().firstEntryTime = DateTimeUtils::GetCurrentTime();
    AppTrackerController::TrackerCoinSpentRegDayEvents(150);
    EXPECT_EQ(BackOffice().size(), 2u);
    // Two reports but one addition: the spend of 150 is not counted twice.
    EXPECT_EQ(Tracker().coinsSpent, 150);

    // One second past the end of the window, it is over.
    engine::Clock::Jump(engine::TimeSpan::FromSeconds(Day + 1));
    // The total of 151 still passes the milestone of 100, so only the closed window can keep the
    // count at two.
    AppTrackerController::TrackerCoinSpentRegDayEvents(1);
    EXPECT_EQ(BackOffice().size(), 2u);
}

TEST_F(AppTrackerTest, OnlyEligiblePurchasesCountAndTheirRevenueIsRounded)
{
    Settings().storePrefix = "com.example.orvandel";
    // The key is what remains of the product id once the store prefix is taken off.
    Settings().purchaseTokens = {{".coins5000.0799", "q7m2d8"}};
    // This milestone has no token, so an attribution event in this test can come only from the
    // purchase tokens above.
    Add<TrackerPurchaseEvent>("purchase_any", "", false).comparer = ComparerType::GreaterEqual;
    IAPMobileProduct product(engine::Json::Object({{"gpProductId", "com.example.orvandel.coins5000.0799"}}));
    product.PriceUSD = 4.999f;
    struct Case {
        ValidationResult result;
        int environment;
        bool counted;
    };
    int purchases = 0;
    // Whether a purchase counts depends on the result and the environment together. An ordinary
    // success counts in environments 0 and 1 but not in 2, and a test success counts in 0 but not
    // in 1.
    for (const auto& [result, environment, counted] :
         {Case{ValidationResult::Success, 0, true}, Case{ValidationResult::Success, 1, true},
          Case{ValidationResult::Success, 2, false}, Case{ValidationResult::SuccessTest, 0, true},
          Case{ValidationResult::SuccessTest, 1, false}}) {
        SCOPED_TRACE(environment);
        engine::KeyValueStore::SetInt("adjustEnvironment", environment);
        product.validationResult = result;
        attribution.events.clear();
        AppTrackerController::TrackPurchaseCompletedEvents("T-1", product);
        purchases += counted;
        // The total runs across the cases and ends at 3, so an uncounted purchase must leave it
        // alone. The attribution list is cleared for each case instead.
        EXPECT_EQ(Tracker().purchases, purchases);
        ASSERT_EQ(attribution.events.size(), counted ? 1u : 0u);
        if (counted) {
            EXPECT_EQ(attribution.events[0].token, "q7m2d8");
            EXPECT_EQ(attribution.events[0].revenue, std::pair(5.0, std::string("USD")));
            EXPECT_EQ(attribution.events[0].transactionId, "T-1");
        }
    }
    // A product without a token still counts.
    engine::KeyValueStore::SetInt("adjustEnvironment", 0);
    product.validationResult = ValidationResult::Success;
    product.GPKey = "com.example.orvandel.unknown";
    attribution.events.clear();
    AppTrackerController::TrackPurchaseCompletedEvents("T-2", product);
    EXPECT_EQ(Tracker().purchases, purchases + 1);
    EXPECT_TRUE(attribution.events.empty());
    // Three counted purchases from the loop and this one make four back-office events.
    EXPECT_EQ(BackOffice().size(), static_cast<size_t>(purchases + 1));
}

TEST_F(AppTrackerTest, TheContinueMilestoneCountsTheFinishedLevelsOutOfMoves)
{
    auto& continued = Add<TrackerContinuePlayAfterLostEvent>("continued_twice");
    continued.failsMileStone = 2;
    // The counter is static and reset by EndMatch3, so the tracker has to work from what the
    // finished level left behind. Reading the live counter would find less than the 2 needed.
    ++Match3AnalyiticsController::outofmoves;
    ++Match3AnalyiticsController::outofmoves;
    // The level's end resets its counters before the won level's milestones are looked at.
    Match3AnalyiticsController::EndMatch3(true, Match3AnalyiticsController::ExitWon);
    AppTrackerController::TrackLevelCompleteOnRegDayEvents();
    EXPECT_THAT(BackOffice(), testing::ElementsAre("continued_twice"));
}

TEST_F(AppTrackerTest, BoostersAndBombsCountOnlyTheirOwnKinds)
{
    auto& boosters = Add<TrackerUseBoosterEvent>("boosters_2");
    boosters.boosterMileStone = 2;
    auto& bombs = Add<TrackerUseBombEvent>("bombs_1");
    bombs.bombMileStone = 1;
    Add<TrackerUseBoosterCakeSpadeEvent>("spade");
    // Two spades would complete "boosters_2" if they counted for it. They report "spade" once, the
    // second use finding it marked.
    AppTrackerController::TrackerBoosterUseEvents(BoosterType::CakeSpade);
    AppTrackerController::TrackerBoosterUseEvents(BoosterType::CakeSpade);
    AppTrackerController::TrackerBombUseEvents(BoosterType::Bomb_FishFly);
    EXPECT_THAT(BackOffice(), testing::ElementsAre("spade")) << "spades and fish count for no milestone";
    // Different kinds add up: one spoon and one pastry bag reach the booster milestone of 2, and
    // one square bomb reaches its own.
    AppTrackerController::TrackerBoosterUseEvents(BoosterType::WoodenSpoon);
    AppTrackerController::TrackerBoosterUseEvents(BoosterType::PastryBag);
    AppTrackerController::TrackerBombUseEvents(BoosterType::Bomb_Square);
    EXPECT_THAT(BackOffice(), testing::ElementsAre("spade", "boosters_2", "bombs_1"));
}

TEST_F(AppTrackerTest, TheSaveSectionCarriesTheCountersBothWays)
{
    AdjustData section;
    section.adjustStats.sessionsCount = 9;
    // Ten entries against the tracker's eleven, so Apply leaves the list alone, and the 4 placed
    // at index 6 shows that nothing was overwritten.
    section.adjustStats.boosterTypeUsedCount = std::vector<int>(10, 3);
    Tracker().boosterTypeUsedCount[6] = 4;
    // Apply copies from the section to the tracker and Update goes the other way. Calling them in
    // the wrong order would replace newer counters with older ones.
    section.Apply();
    EXPECT_EQ(Tracker().sessions, 9);
    EXPECT_EQ(Tracker().firstEntryTime, DateTimeUtils::GetCurrentTime()) << "a stored 0 becomes now";
    EXPECT_EQ(Tracker().boosterTypeUsedCount.size(), 11u) << "a list of another length is ignored";
    EXPECT_EQ(Tracker().boosterTypeUsedCount[6], 4);

    Tracker().coinsSpent = 77;
    section.Update();
    EXPECT_EQ(section.adjustStats.coinsSpent, 77);
    EXPECT_EQ(section.adjustStats.firstEntryTime, Tracker().firstEntryTime);
    // Update replaces the short list with the tracker's full one, so the next Apply will accept
    // it.
    EXPECT_EQ(section.adjustStats.boosterTypeUsedCount.size(), 11u);
}

TEST_F(AppTrackerTest, ADayMilestoneCountsWholeDaysFromTheClock)
{
    auto& first = Add<TrackerDayEvent>("day_0", "", false);
    first.days = 0;
    auto& week = Add<TrackerDayEvent>("day_7", "", false);
    week.days = 7;
    week.comparer = ComparerType::GreaterEqual;
    // One second short of seven days: 604799 seconds divided by 86400 gives 6 whole days, and
    // neither milestone is ready.
    Tracker().firstEntryTime = DateTimeUtils::GetCurrentTime() - (7 * Day - 1);
    AppTrackerController::TrackDayEvents(0);
    EXPECT_EQ(Tracker().days, 6);
    EXPECT_TRUE(BackOffice().empty());
    engine::Clock::Jump(engine::TimeSpan::FromSeconds(1));
    // One second later the seventh day is complete. The argument changes from 0 to 12345 without
    // effect, as the days come from the clock and the entry time.
    AppTrackerController::TrackDayEvents(12345);
    EXPECT_THAT(BackOffice(), testing::ElementsAre("day_7"));
}

} // namespace
