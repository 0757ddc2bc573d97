// The special events that are live: the schedule of tools/server/content/events.json, whose dates may be written
// relative to the server's day. See events-rules.md.

#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "topics/Topics.h"

#include <chrono>

using namespace engine;

namespace {

/// The date, "yyyy-MM-dd", of the UTC day that lies `days` days from today.
std::string DayFromToday(std::int64_t days)
{
    using namespace std::chrono;
    const sys_days day{floor<std::chrono::days>(system_clock::now()) + std::chrono::days(days)};
    const year_month_day date{day};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

/// "today", "today+3" or "today-1" as a date; anything else as it stands.
std::string Day(const std::string& text)
{
    if (!text.starts_with("today"))
        return text;
    if (text.size() == 5)
        return DayFromToday(0);
    const std::int64_t count = TryParseInt64(text.substr(6)).value_or(0);
    return DayFromToday(text[5] == '-' ? -count : count);
}

/// The schedule with its days made dates. Test switch "events.list": `empty` (no event), `baddate` (the first
/// event's end is no date), `ended` (the first event ended yesterday), or one of the broken-server modes.
Json Events(AccountId, const Json&)
{
    const std::string mode = Switch("events.list");
    Misbehave(mode);
    if (mode == "slow")
        AnswerLate(std::chrono::seconds(5));
    Json list = Json::Array();
    if (mode == "empty")
        return Data(list);
    const auto text = Files::Read(ProjectFolder() + "/tools/server/content/events.json");
    const Json schedule = text ? Json::Parse(*text, "the events schedule") : Json::Object();
    for (const Json& entry : schedule["events"].Items()) {
        Json event = Json::Object({{"id", entry["id"].AsString()},
                                   {"start", Day(entry["start"].AsString())},
                                   {"end", Day(entry["end"].AsString())}});
        if (list.Size() == 0 && mode == "baddate")
            event.Set("end", "2026-02-30");
        if (list.Size() == 0 && mode == "ended")
            event.Set("end", DayFromToday(-1));
        list.Add(event);
    }
    return Data(list);
}

} // namespace

void AddEvents(Service& service)
{
    service.Post("events.list", Events);
}
