// The server's list of live events, as the local server keeps it and the game merges it.

#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/Files.h"
#include "events/EventController.h"
#include "gametool/LocalServer.h"
#include "server/GameServer.h"
#include "server/transport/GameServerResponse.h"
#include "support/PlayerTest.h"

#include <chrono>

using namespace engine;

namespace {

class EventsListTest : public PlayerTest {
protected:
    EventsListTest()
    {
        // The server's days are those of the wall clock.
        using namespace std::chrono;
        const auto now = floor<seconds>(system_clock::now());
        const year_month_day date{floor<days>(now)};
        const hh_mm_ss time{now - floor<days>(now)};
        Clock::UseVirtual(DateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                   static_cast<int>(static_cast<unsigned>(date.day())),
                                   static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                                   static_cast<int>(time.seconds().count())));
        // The flag is shared with the callback, which may still come after the wait has run out
        // and this constructor has returned.
        const auto done = std::make_shared<bool>();
        GameServer::Instance().TryLogin([done] { *done = true; });
        EXPECT_TRUE(RunUntil([&] { return *done && GameServer::Instance().IsOnline(); }, 30));
    }

    static void SetSwitch(const std::string& mode)
    {
        // The object is written whole, so each call replaces the former mode; a failed write
        // throws rather than leaving the test under the old one.
        Files::Write(DataFolder() + "/switches.json", Json::Object({{"events.list", mode}}).Dump()).OrThrow();
    }

    /// The answer as the game reads it.
    static GameServerResponse<Json> Ask()
    {
        auto answer = std::make_shared<std::optional<GameServerResponse<Json>>>();
        GameServer::Instance().GetEvents([answer](const GameServerResponse<Json>& reply) { *answer = reply; });
        EXPECT_TRUE(RunUntil([&] { return answer->has_value(); }, 30));
        // When no reply came in time, the expectation above has failed without stopping the test,
        // so a default response is returned.
        return answer->value_or(GameServerResponse<Json>());
    }

    /// The server's UTC day, `days` from today.
    static std::string Day(int days)
    {
        using namespace std::chrono;
        // The parameter hides the chrono type of the same name, hence the full spelling. Negative
        // offsets go back: -1 is yesterday.
        const year_month_day date{floor<std::chrono::days>(system_clock::now()) + std::chrono::days(days)};
        return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()));
    }

    // Built before the constructor's body runs, so the server is there for the login.
    gametool::LocalServer server;
};

TEST_F(EventsListTest, TheScheduleNamesBothEventsWithDatesFromTheServersDay)
{
    const auto answer = Ask();
    ASSERT_TRUE(answer.IsOk()) << answer.status;
    // Compared as text, so the order of the events counts. Halloween runs from yesterday to six
    // days on, newyear from today to thirteen days on.
    const Json expected =
        Json::Parse(R"([{"id": "halloween", "start": ")" + Day(-1) + R"(", "end": ")" + Day(6) +
                    R"("}, {"id": "newyear", "start": ")" + Day(0) + R"(", "end": ")" + Day(13) + R"("}])");
    EXPECT_EQ(answer.data->Dump(), expected.Dump());
}

TEST_F(EventsListTest, TheTestSwitchesBreakTheListAsTheySay)
{
    SetSwitch("empty");
    EXPECT_EQ(Ask().data->Size(), 0u);
    SetSwitch("baddate");
    // February has no 30th, so this end is well formed but names no day.
    EXPECT_EQ((*Ask().data)[0]["end"].AsString(), "2026-02-30");
    SetSwitch("ended");
    EXPECT_EQ((*Ask().data)[0]["end"].AsString(), Day(-1));
    SetSwitch("GameError");
    EXPECT_EQ(Ask().Status(), GameServerResponseStatus::GameError);
}

TEST_F(EventsListTest, TheGameTakesTheEventsOfAnAcceptedListAndStartsThemOnlyInTheTown)
{
    struct Case {
        const char* mode;
        bool halloween, newyear;
    };
    // "ended" and "baddate" spoil only the first entry, halloween, so newyear must still be taken
    // from the same list; "empty" and "500" yield no event at all.
    for (const Case& test : {Case{"", true, true}, Case{"ended", false, true}, Case{"baddate", false, true},
                             Case{"empty", false, false}, Case{"500", false, false}}) {
        SetSwitch(test.mode);
        EventController controller;
        // The result is not checked here: in the last two cases newyear does not come and the wait
        // runs out, after which the expectations decide.
        RunUntil([&] { return controller.HasEvent("newyear"); }, 10);
        EXPECT_EQ(controller.HasEvent("halloween"), test.halloween) << test.mode;
        EXPECT_EQ(controller.HasEvent("newyear"), test.newyear) << test.mode;
        for (const auto& [id, item] : controller.Events())
            EXPECT_FALSE(item->IsStarted()) << id;
    }
}

} // namespace
