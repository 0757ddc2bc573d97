/*
 * Drives the analytics facade with probe systems beside it and checks what it forwards, what it
 * withholds and what its offline queue keeps. The probes append to one shared list, so the order
 * of entries shows the order of calls across systems. The queue tests imitate a restart: events
 * are queued, a frame and a flush bring them to the file, and a new facade reads them back. The
 * last test does the same with a child process that is killed after random delays.
 */
#include "analytics/AnalyticsController.h"
#include "AnalyticsProbe.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/backoffice/CustomParams.h"
#include "content/ResourceManager.h"
#include "core/KelpConstants.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Random.h"
#include "events/daily/DailyBonusController.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "platform/MobileAnalytics.h"
#include "player/save/StringCipher.h"
#include "support/EngineTest.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using KelpGamesBackOfficeSDK::CustomParams;
using testing::ElementsAre;

namespace {

class AnalyticsControllerTest : public EngineTest {
protected:
    // The list is static and would otherwise carry calls over from an earlier test.
    AnalyticsControllerTest() { AnalyticsProbe::calls.clear(); }

    /// A facade with probes of these labels beside it, started.
    static Ref<AnalyticsController> Facade(std::vector<std::string> labels, bool start = true)
    {
        const Ref<AnalyticsController> facade = AnalyticsController::CreateInstance(true);
        for (const std::string& label : labels)
            facade->Owner()->AddComponent<AnalyticsProbe>()->label = label;
        // The systems hear nothing until the facade has run its first frames; passing false lets a
        // test act before that.
        if (start)
            RunFrames(2);
        return facade;
    }

    static std::shared_ptr<CustomParams> Bag(int value)
    {
        auto bag = std::make_shared<CustomParams>();
        bag->PutInt("n", value);
        bag->PutString("t", "x");
        return bag;
    }
};

TEST_F(AnalyticsControllerTest, EverySystemHearsEachCallInTurn)
{
    Facade({"A", "B"});
    AnalyticsController::TrackIAP({.iapProduct = "coins1000", .price = 1.99f});
    AnalyticsController::TrackLevelComplete({});
    AnalyticsController::TrackLevelAttempts({});
    AnalyticsController::TrackQuestStarted({});
    AnalyticsController::TrackGameStarted();
    // Each system gets `BuyIAP` and `Purchase` together before the next one is called, so a
    // purchase isn't split into two rounds.
    EXPECT_THAT(AnalyticsProbe::calls,
                ElementsAre("A.AppOpen", "B.AppOpen", "A.BuyIAP", "A.Purchase:USD:coins1000", "B.BuyIAP",
                            "B.Purchase:USD:coins1000", "A.LevelAttempts", "B.LevelAttempts", "A.LevelAttempts",
                            "B.LevelAttempts", "A.AccountEntered:", "B.AccountEntered:"));
}

TEST_F(AnalyticsControllerTest, NothingIsPassedOnBeforeTheStartOrWithoutSystems)
{
    const Ref<AnalyticsController> facade = Facade({"A"}, false);
    AnalyticsController::TutorialStep("early");
    RunFrames(2);
    AnalyticsController::TutorialStep("later");
    // `early` is missing because a call before the start is dropped, not held back for later.
    EXPECT_THAT(AnalyticsProbe::calls, ElementsAre("A.AppOpen", "A.TutorialSequence:later"));

    engine::DestroyImmediately(facade->Owner());
    auto& mobile = platform::MobileAnalytics::Use<platform::DesktopMobileAnalytics>();
    const Ref<AnalyticsController> bare = Facade({});
    EXPECT_FALSE(bare->IsReady());
    AnalyticsController::TutorialStep("silent");
    AnalyticsController::NewUserEvent("Level1Splash", 11);
    ASSERT_EQ(mobile.events.size(), 1u) << "the new player's funnel needs no system";
    EXPECT_EQ(mobile.events[0].name, "Level1Splash");
    EXPECT_TRUE(mobile.events[0].parameters.empty());
}

TEST_F(AnalyticsControllerTest, FunnelEventsStopOnTheFourthDayUnlessForced)
{
    Facade({"A"});
    struct Case {
        std::optional<int> day;
        bool force;
        bool passed;
    };
    // The case without a day comes first, because the test creates no bonus controller until the
    // second case. Day 3 passes unforced; day 4 passes only with force.
    for (const auto& [day, force, passed] : {Case{{}, false, true}, Case{3, false, true}, Case{4, false, false},
                                             Case{4, true, true}, Case{9, false, false}}) {
        SCOPED_TRACE(day.value_or(-1));
        if (day)
            DailyBonusController::CreateInstance(true)->day = *day;
        AnalyticsProbe::calls.clear();
        const std::string log =
            Logged([&] { AnalyticsController::TrackFunnelEvent(TrackFunnelEventData("m"), force); });
        EXPECT_EQ(AnalyticsProbe::calls.size(), passed ? 1u : 0u);
        EXPECT_EQ(log.find("留存超过2天，不再打点") != std::string::npos, !passed);
    }
}

TEST_F(AnalyticsControllerTest, TheSettingsSwitchOffAllButAProductionBuild)
{
    ResourceManager::GetAnalyticsSettings()->disable = true;
    for (const bool production : {false, true}) {
        ResourceManager::GetGeneralSettings()->environment =
            production ? Environment::Production : Environment::DevelopmentUS;
        // A probe is attached, so a facade that isn't ready is so because of the settings, not for
        // want of a system.
        const Ref<AnalyticsController> facade = Facade({"A"});
        EXPECT_EQ(facade->IsReady(), production);
        engine::DestroyImmediately(facade->Owner());
    }
}

TEST_F(AnalyticsControllerTest, TheQueueKeepsTheNewestFiveThousand)
{
    Facade({});
    std::string log;
    // One event more than the limit: `e0` to `e4999` fill the queue, and `last` pushes out `e0`,
    // so the front becomes `e1`. Only the final call's log is captured, so the message must come
    // from the overflow.
    for (int i = 0; i <= AnalyticsController::maxlength; ++i)
        if (i < AnalyticsController::maxlength)
            AnalyticsController::EnterOfflineData("e" + std::to_string(i), nullptr, false);
        else
            log = Logged([&] { AnalyticsController::EnterOfflineData("last", nullptr, false); });
    const auto& waiting = AnalyticsController::Waiting();
    ASSERT_EQ(waiting.size(), 5000u);
    EXPECT_EQ(waiting.front().InfoEventName, "e1");
    EXPECT_EQ(waiting.back().InfoEventName, "last");
    EXPECT_NE(log.find("offline > this.maxlength"), std::string::npos);
}

TEST_F(AnalyticsControllerTest, TheQueueSurvivesARestartEnciphered)
{
    Ref<AnalyticsController> facade = Facade({});
    AnalyticsController::EnterOfflineData("with", Bag(-7), true);
    AnalyticsController::EnterOfflineData("without", nullptr, false);
    // The queue is written in a frame after the event is added, and the flush then waits for the
    // disk.
    RunFrames(1);
    engine::FileWriter::Flush();
    const std::string file = engine::Files::Read(AnalyticsController::OfflineFilePath()).value_or("");
    EXPECT_EQ(file.find("with"), std::string::npos) << "the file is enciphered";
    // With the pass phrase of the deployment's settings, which the save uses too.
    const auto record = [] {
        const std::string bytes = engine::Files::Read(AnalyticsController::OfflineFilePath()).value_or("");
        return engine::Json::Parse(StringCipher::Decrypt(bytes, KelpConstants::Deployment().PPCake));
    };
    EXPECT_EQ(record()["i"].AsInt(), 0);
    ASSERT_EQ(record()["data"].Items().size(), 2u);
    EXPECT_EQ(record()["data"].Items()[1]["InfoEventName"].AsString(), "without");
    // A null bag is stored with an empty map text, which is why it is read back as an empty bag
    // and not as null.
    EXPECT_EQ(record()["data"].Items()[1]["InfoParas"]["strMapLong"].AsString(), "");

    engine::DestroyImmediately(facade->Owner());
    facade = Facade({});
    const auto& waiting = AnalyticsController::Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].InfoEventName, "with");
    EXPECT_TRUE(waiting[0].TestServer);
    EXPECT_EQ(waiting[0].InfoParas->GetLong("n"), -7);
    EXPECT_EQ(waiting[0].InfoParas->GetString("t"), "x");
    EXPECT_EQ(waiting[1].InfoParas->Size(), 0) << "an event without parameters comes back with an empty bag";

    engine::DestroyImmediately(facade->Owner());
    engine::FileWriter::Flush();
    engine::Files::Write(AnalyticsController::OfflineFilePath(), "garbled").OrThrow();
    std::string log = Logged([&] { facade = Facade({}); });
    EXPECT_NE(log.find("Cant decrypt saves!"), std::string::npos);
    EXPECT_TRUE(AnalyticsController::Waiting().empty());

    // The phrase is the setting's, not one of the queue's own.
    auto& settings = *ResourceManager::GetResource<DeploymentSettings>("DeploymentSettings");
    // Swaps the phrase while the facade runs. `record` uses the current setting, so it can read
    // the file only if the queue was written with the new phrase.
    const std::string phrase = std::exchange(settings.PPCake, "0123456789abcdef");
    AnalyticsController::EnterOfflineData("third", nullptr, false);
    RunFrames(1);
    engine::FileWriter::Flush();
    EXPECT_EQ(record()["data"].Items().size(), 1u);
    settings.PPCake = phrase;
}

TEST_F(AnalyticsControllerTest, EventsQueuedBeforeTheStartFollowThoseOfTheFile)
{
    for (const bool savedEarly : {false, true}) {
        SCOPED_TRACE(savedEarly ? "saved before the start" : "started before any save");
        Ref<AnalyticsController> facade = Facade({});
        AnalyticsController::EnterOfflineData("old1", nullptr, false);
        AnalyticsController::EnterOfflineData("old2", Bag(2), false);
        RunFrames(1);
        engine::DestroyImmediately(facade->Owner());

        // As the milestones of a start without the server are, before the facade's first frame.
        facade = Facade({}, false);
        AnalyticsController::EnterOfflineData("day_1", Bag(1), false);
        // This save comes before the facade's first frame and must not replace `old1` and `old2`
        // in the file with `day_1` alone.
        if (savedEarly)
            AnalyticsController::SaveOfflineData();
        AnalyticsController::EnterOfflineData("day_7", nullptr, false);
        RunFrames(2);
        std::vector<std::string> names;
        for (const auto& info : AnalyticsController::Waiting())
            names.push_back(info.InfoEventName);
        EXPECT_THAT(names, ElementsAre("old1", "old2", "day_1", "day_7"));

        engine::DestroyImmediately(facade->Owner());
        facade = Facade({});
        names.clear();
        for (const auto& info : AnalyticsController::Waiting())
            names.push_back(info.InfoEventName);
        EXPECT_THAT(names, ElementsAre("old1", "old2", "day_1", "day_7")) << "and the file holds them all";
        EXPECT_EQ(AnalyticsController::Waiting()[2].InfoParas->GetLong("n"), 1);
        engine::DestroyImmediately(facade->Owner());
        // Flushed first so that no pending write brings the file back; the second round must start
        // without one.
        engine::FileWriter::Flush();
        engine::Files::Delete(AnalyticsController::OfflineFilePath()).OrThrow();
    }
}

TEST_F(AnalyticsControllerTest, ARunKilledAtAnyMomentKeepsEveryEventWrittenBefore)
{
    Ref<AnalyticsController> facade = Facade({});
    engine::RandomGenerator random(3);
    // The number of events kept so far, which is also the index of the next one, so the names run
    // on across rounds.
    size_t queued = 0;
    for (int round = 0; round < 30; ++round) {
        int written[2];
        ASSERT_EQ(pipe(written), 0);
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            // Queues one event a frame, and tells each time the file is known to hold it.
            close(written[0]);
            // This loop never returns to the test: the child ends by the kill or, if the pipe
            // fails, by `_exit`, which skips the exit handlers inherited from the parent.
            for (int next = static_cast<int>(queued);; ++next) {
                AnalyticsController::EnterOfflineData("e" + std::to_string(next), Bag(next), false);
                RunFrames(1);
                engine::FileWriter::Flush();
                if (::write(written[1], &next, sizeof next) != sizeof next)
                    _exit(1);
            }
        }
        // The parent must give up its own copy of the write end, or the reads below would never
        // see the end of the pipe after the child dies.
        close(written[1]);
        // The kill lands after the first write, however slowly a busy machine lets the child start.
        int last = static_cast<int>(queued) - 1;
        // Blocks until the first report. If the child dies without one, `last` stays at the final
        // event of the round before.
        if (int told = 0; ::read(written[0], &told, sizeof told) == sizeof told)
            last = told;
        usleep(random.Range(0, 20000));
        ::kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        // Reports sent before the kill are still in the pipe; the newest of them names the last
        // event known to be on the disk.
        for (int told = 0; ::read(written[0], &told, sizeof told) == sizeof told;)
            last = told;
        close(written[0]);

        // This process's facade still has the queue from before the fork, so a new one has to read
        // what the child left.
        engine::DestroyImmediately(facade->Owner());
        std::string log;
        log = Logged([&] { facade = Facade({}); });
        EXPECT_EQ(log.find("Cant decrypt saves!"), std::string::npos) << "after kill " << round;
        const auto& waiting = AnalyticsController::Waiting();
        // `last` counts from 0: after a report of 7, at least `e0` to `e7` must be back. There may
        // be more, as the kill can fall between the write to the file and the report.
        ASSERT_GE(static_cast<int>(waiting.size()), last + 1) << "after kill " << round;
        for (size_t i = 0; i < waiting.size(); ++i)
            ASSERT_EQ(waiting[i].InfoEventName, "e" + std::to_string(i)) << "after kill " << round;
        ASSERT_FALSE(waiting.empty());
        EXPECT_EQ(waiting.back().InfoParas->GetLong("n"), static_cast<int>(waiting.size()) - 1);
        queued = waiting.size();
    }
}

} // namespace
