// Levels and other events played against the real local server: what it stores equals what the game reported,
// field by field, also when the server goes away for a while and analytics starts again in between.

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AppTrackerController.h"
#include "analytics/Match3AnalyiticsController.h"
#include "analytics/backoffice/KelpGamesBackofficeAnalyticsSystem.h"
#include "analytics/tracker/AppTrackerSettings.h"
#include "analytics/tracker/TrackerEvent.h"
#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Random.h"
#include "engine/data/Strings.h"
#include "engine/net/Network.h"
#include "engine/scene/Time.h"
#include "gametool/LocalServer.h"
#include "match3/level/LevelLoadController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "support/PlayerTest.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>

using engine::Json;
using KelpGamesBackOfficeSDK::KelpGamesBackofficeAnalyticsSystem;

namespace {

using Pairs = std::map<std::string, std::string>;

/// "key:value,key:value" as a map.
Pairs ReadWireText(const std::string& text)
{
    Pairs pairs;
    for (const std::string& pair : engine::Split(text, ","))
        if (const size_t colon = pair.find(':'); colon != std::string::npos)
            pairs[pair.substr(0, colon)] = pair.substr(colon + 1);
    return pairs;
}

class AnalyticsDeliveryTest : public PlayerTest {
protected:
    AnalyticsDeliveryTest()
    {
        // Nothing here holds the server up on purpose, so frames wait for each request as long as it may take: a
        // loaded machine can keep the server silent for longer than the usual patience, and the game's clock would
        // run on meanwhile.
        engine::Network::SetLoopbackPatience(30);
        StartAnalytics();
        // The managers' first save may have sent the login already, and then this completes at once.
        GameServer::Instance().TryLogin();
        EXPECT_TRUE(RunUntil([] { return GameServer::Instance().IsOnline(); }));
    }

    static void StartAnalytics()
    {
        AnalyticsController::CreateInstance(true)->Owner()->AddComponent<KelpGamesBackofficeAnalyticsSystem>();
        RunFrames(2);
    }

    /// What the server has stored, through its own command.
    std::vector<Json> Stored() const
    {
        const std::string command =
            engine::ProgramFolder() + "/orvandel-server --data " + engine::DataFolder() + " analytics";
        std::vector<Json> records;
        FILE* output = popen(command.c_str(), "r");
        char line[1 << 16];
        while (output && fgets(line, sizeof line, output))
            records.push_back(Json::Parse(line)["record"]);
        if (output)
            pclose(output);
        return records;
    }

    std::vector<Json> StoredNamed(const std::string& name) const
    {
        std::vector<Json> named;
        for (const Json& record : Stored())
            if (record["eventname"].AsString() == name)
                named.push_back(record);
        return named;
    }

    gametool::LocalServer server;
};

TEST_F(AnalyticsDeliveryTest, FiftyLevelsArriveFieldByField)
{
    enum Outcome { Won, Lost, Quit, Killed, Replayed };
    // What each level must show, from the rules of the level records.
    std::map<int, Pairs> setups, attempts;
    for (int i = 0; i < 50; ++i) {
        const int level = 1 + i;
        const auto outcome = static_cast<Outcome>(i % 5);
        Match3Engine::LevelLoadController::CurrentLevel = level;
        Match3AnalyiticsController::retries = outcome == Replayed ? 1 : 0;
        Match3AnalyiticsController::OnTotalMovesCount(20 + i);
        Match3AnalyiticsController::StartMatch3();
        Match3AnalyiticsController::OnTotalMovesCount(20 + i);
        for (int move = 0; move < i % 7; ++move)
            Match3AnalyiticsController::OnSpentMovesCount();
        Match3AnalyiticsController::CreateBomb(i % 7);
        setups[level] = {{"level_id", std::to_string(level)}, {"match3_type", "Default"}, {"is_tutorial", "0"}};
        Pairs& attempt =
            attempts[level] = {{"level_id", std::to_string(level)},       {"steps_limit", std::to_string(20 + i)},
                               {"steps_act", std::to_string(i % 7)},      {"retries", outcome == Replayed ? "1" : "0"},
                               {"create_bomb_H", i % 7 == 0 ? "1" : "0"}, {"create_bomb_Rn", i % 7 == 6 ? "1" : "0"}};
        switch (outcome) {
        case Won:
        case Replayed:
            Match3AnalyiticsController::OnGetCurrency(
                std::vector<Match3Engine::LevelReward>{{SoftCurrencyType::Coins, 10 + i}});
            Match3AnalyiticsController::OnSetLevelStars(1);
            Match3AnalyiticsController::EndMatch3(true, Match3AnalyiticsController::ExitWon);
            attempt.insert({{"complete", "1"},
                            {"lvlexit", "2"},
                            {"coins_received", std::to_string(10 + i)},
                            {"level_stars", "1"}});
            break;
        case Lost:
            ++Match3AnalyiticsController::outofmoves;
            Match3AnalyiticsController::EndMatch3(false, Match3AnalyiticsController::ExitGaveUp);
            attempt.insert({{"complete", "0"}, {"lvlexit", "4"}, {"outofmoves", "1"}, {"coins_received", "0"}});
            break;
        case Quit:
            Match3AnalyiticsController::EndMatch3(false, Match3AnalyiticsController::ExitQuit);
            attempt.insert({{"complete", "0"}, {"lvlexit", "1"}});
            break;
        case Killed:
            // The run ends inside the level, and the next run finds its move record when the town opens.
            engine::KeyValueStore::SetString("manualMoves", std::to_string(level) + "|77|0|1,1-1,2");
            engine::DestroyImmediately(Match3AnalyiticsController::Instance()->Owner());
            Match3AnalyiticsController::CreateInstance(true);
            Match3AnalyiticsController::Match3LevelAborted(Match3AnalyiticsController::ExitAborted);
            attempt = {{"level_id", std::to_string(level)},
                       {"complete", "0"},
                       {"lvlexit", "5"},
                       {"steps_limit", "0"},
                       {"steps_act", "0"},
                       {"retries", "0"}};
            break;
        }
        RunFrames(3);
    }
    ASSERT_TRUE(RunUntil([&] { return StoredNamed("level_attempts").size() >= 50; }, 60));
    RunFrames(10);

    for (const auto& [name, expected] : {std::pair{"level_setup", &setups}, std::pair{"level_attempts", &attempts}}) {
        const std::vector<Json> records = StoredNamed(name);
        ASSERT_EQ(records.size(), 50u) << name;
        std::map<int, int> seen;
        for (const Json& record : records) {
            Pairs pairs = ReadWireText(record["longmap"].AsString());
            pairs.merge(ReadWireText(record["stringmap"].AsString()));
            const int level = engine::TryParseInt(pairs["level_id"]).value_or(-1);
            ++seen[level];
            for (const auto& [key, value] : expected->at(level))
                EXPECT_EQ(pairs[key], value) << name << " of level " << level << ": " << key;
        }
        EXPECT_EQ(seen.size(), 50u) << name << " once for each level";
    }
    EXPECT_TRUE(AnalyticsController::Waiting().empty());
}

TEST_F(AnalyticsDeliveryTest, AMilestoneReachesTheServerOnceWhateverTheNextRunDoesFirst)
{
    using namespace AppTracker;
    auto& settings = *ResourceManager::GetAnalyticsSettings()->appTrackerSettings;
    settings.events.clear();
    const auto add = [&](const std::string& name, int sessions) {
        auto event = std::make_shared<TrackerSessionEvent>();
        event->eventName = name;
        event->sessions = sessions;
        settings.events.push_back(event);
        return event;
    };
    const auto first = add("first_session", 1);
    add("second_session", 2);
    AdjustData& section = Storage().Data().adjustData;
    AppTrackerController& tracker = *AppTrackerController::Instance();

    // A run reported the milestone and ended before its save: the event waits in its file, and the save lacks the
    // mark.
    AnalyticsController::EnterOfflineData(first->eventName, first->GetCustomParams(), false);
    AnalyticsController::SaveOfflineDataNow();
    engine::DestroyImmediately(AnalyticsController::Instance()->Owner());
    ASSERT_FALSE(section.IsEventTracked("first_session"));

    // The next run uploads what waits as soon as it is logged in, before it counts its start.
    StartAnalytics();
    AnalyticsController::UploadEventInfoForce();
    ASSERT_TRUE(RunUntil([&] { return !StoredNamed("first_session").empty(); }, 30));
    EXPECT_TRUE(section.IsEventTracked("first_session"));
    tracker.sessions = 0;
    AppTrackerController::TrackSessionEvents();
    RunSeconds(2);
    EXPECT_EQ(StoredNamed("first_session").size(), 1u) << "not twice";

    // One reported while online leaves once its mark is saved.
    AppTrackerController::TrackSessionEvents();
    ASSERT_TRUE(RunUntil([&] { return !StoredNamed("second_session").empty(); }, 30));
    RunSeconds(2);
    EXPECT_EQ(StoredNamed("second_session").size(), 1u);
    EXPECT_TRUE(section.IsEventTracked("second_session"));
    EXPECT_TRUE(AnalyticsController::Waiting().empty());
}

TEST_F(AnalyticsDeliveryTest, WhatWaitedLeavesSoonAfterTheServerComesBackWithoutItsSessions)
{
    server.Stop();
    GameServer::Instance().CheckServer();
    ASSERT_TRUE(RunUntil([] { return !GameServer::Instance().IsOnline(); }, 40));
    for (int i = 0; i < 8; ++i) {
        TrackRewardData reward;
        reward.rewardId = "w" + std::to_string(i);
        KelpGamesBackofficeAnalyticsSystem::Instance()->Reward(reward);
        RunSeconds(5);
    }
    ASSERT_EQ(AnalyticsController::Waiting().size(), 8u);

    // Back, but having forgotten the session: the client has to log in again before anything can leave.
    server.Restart();
    const double returned = engine::Time::UnscaledNow();
    ASSERT_TRUE(RunUntil([] { return AnalyticsController::Waiting().empty(); }, 120));
    EXPECT_LE(engine::Time::UnscaledNow() - returned, 60);
    RunFrames(10);
    EXPECT_EQ(StoredNamed("reward").size(), 8u);
}

TEST_F(AnalyticsDeliveryTest, NothingIsLostOrDoubledWhileTheServerComesAndGoes)
{
    constexpr int Events = 400, Restarts = 10;
    engine::RandomGenerator chance(17);
    size_t mostWaiting = 0;
    int next = 0;
    bool down = false;
    // A return of the server whose waiting events have not all left yet: when, and how many waited.
    std::optional<std::pair<double, size_t>> pending;
    struct Delivery {
        double seconds;
        size_t waited;
    };
    std::vector<Delivery> deliveries;
    const auto comeBack = [&] {
        server.Restart();
        down = false;
        if (!AnalyticsController::Waiting().empty())
            pending = {engine::Time::UnscaledNow(), AnalyticsController::Waiting().size()};
    };
    const auto play = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            RunSeconds(1);
            mostWaiting = std::max(mostWaiting, AnalyticsController::Waiting().size());
            if (pending && AnalyticsController::Waiting().empty()) {
                deliveries.push_back({engine::Time::UnscaledNow() - pending->first, pending->second});
                pending.reset();
            }
        }
    };
    for (int restart = 0; restart <= Restarts; ++restart) {
        for (int i = 0; i < Events / (Restarts + 1) + 1 && next < Events; ++i, ++next) {
            TrackRewardData reward;
            reward.rewardId = "r" + std::to_string(next);
            reward.levelId = next;
            KelpGamesBackofficeAnalyticsSystem::Instance()->Reward(reward);
            play(chance.Range(2, 12));
            if (chance.Value() < 0.08f) {
                if (down) {
                    comeBack();
                } else {
                    server.Stop();
                    down = true;
                    // Gone again before all had left: that return tells nothing of the time it takes.
                    pending.reset();
                }
            }
        }
        // Analytics starts again from its file, as in a new run.
        engine::DestroyImmediately(AnalyticsController::Instance()->Owner());
        StartAnalytics();
    }
    if (down)
        comeBack();
    // Events keep coming in play; the last of them leave once the server is back.
    const auto delivered = [&] {
        std::set<std::string> ids;
        for (const Json& record : StoredNamed("reward"))
            ids.insert(ReadWireText(record["stringmap"].AsString())["reward_id"]);
        return ids.size();
    };
    for (int second = 0; second < 900 && (delivered() < Events || pending); second += 5) {
        AnalyticsController::TrackBalance({});
        play(5);
    }
    EXPECT_EQ(delivered(), static_cast<size_t>(Events)) << "none lost";
    EXPECT_EQ(StoredNamed("reward").size(), static_cast<size_t>(Events)) << "none doubled";
    EXPECT_LE(mostWaiting, 5000u);
    ASSERT_FALSE(deliveries.empty());
    // After a return the server client is asked to log in within the queue's ask interval, and then what waits
    // leaves five events at a time, a batch every 3 to 7 seconds.
    double slowest = 0;
    for (const auto& [seconds, waited] : deliveries) {
        EXPECT_LE(seconds, AnalyticsController::LoginAskSeconds + 2 + 7.0 * (waited / 5 + 1))
            << waited << " waited when the server came back";
        slowest = std::max(slowest, seconds);
    }
    std::string each;
    for (const auto& [seconds, waited] : deliveries)
        each += fmt::format(" {:.0f} s ({} waiting)", seconds, waited);
    std::printf("[ figures ] most waiting %zu; delivered after %zu returns:%s; slowest %.0f s\n", mostWaiting,
                deliveries.size(), each.c_str(), slowest);
}

} // namespace
