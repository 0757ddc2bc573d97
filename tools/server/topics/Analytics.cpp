#include "topics/Topics.h"

#include "engine/data/Format.h"

using engine::Json;

namespace {

/// The texts of a record, each a string; the numbers, each a number.
constexpr const char* RecordTexts[] = {"eventname", "stringmap", "longmap", "doublemap"};
constexpr const char* RecordNumbers[] = {"bundleversion", "variant"};

constexpr auto SlowAnswer = std::chrono::seconds(5);

Json Store(Database& database, AccountId caller, const Json& record, bool test)
{
    const std::string mode = Switch("analytics.upload");
    // "slow" still stores the record, late.
    Misbehave(mode);
    for (const char* text : RecordTexts)
        if (!record[text].IsString())
            throw Refusal{Refusal::BadRequest, std::string("the record has no text \"") + text + "\""};
    for (const char* number : RecordNumbers)
        if (!record[number].IsInteger())
            throw Refusal{Refusal::BadRequest, std::string("the record has no number \"") + number + "\""};
    database.Run("INSERT INTO analytics_events (account, time, test, record) VALUES (?, ?, ?, ?)",
                 {caller, NowMilliseconds(), test ? 1 : 0, record.Dump()});
    if (mode == "slow")
        AnswerLate(SlowAnswer);
    return Json();
}

} // namespace

void AddAnalyticsTable(Database& database)
{
    database.Run("CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, account INTEGER, time INTEGER,"
                 " test INTEGER, record TEXT)");
}

void AddAnalytics(Service& service)
{
    Database& database = service.database;
    AddAnalyticsTable(database);
    service.Post("analytics.upload",
                 [&database](AccountId caller, const Json& record) { return Store(database, caller, record, false); });
    // The level-test address of the local environment is this server under a second base.
    service.Post(
        "analytics.upload",
        [&database](AccountId caller, const Json& record) { return Store(database, caller, record, true); },
        "/test/v2/");
}

std::vector<Json> AnalyticsRecords(Database& database)
{
    std::vector<Json> records;
    for (const auto& row : database.Run("SELECT account, time, test, record FROM analytics_events ORDER BY id"))
        records.push_back(Json::Object({{"account", engine::TryParseInt64(row["account"].AsString()).value_or(0)},
                                        {"time", engine::TryParseInt64(row["time"].AsString()).value_or(0)},
                                        {"test", row["test"].AsString() == "1"},
                                        {"record", Json::Parse(row["record"].AsString())}}));
    return records;
}
