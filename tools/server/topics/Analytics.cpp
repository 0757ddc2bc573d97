#include "topics/Topics.h"

#include "engine/data/Format.h"
#include "topics/Social.h"

using engine::Json;

namespace {

/// The texts of a record, each a string; the numbers, each a number.
constexpr const char* RecordTexts[] = {"eventname", "stringmap", "longmap", "doublemap"};
constexpr const char* RecordNumbers[] = {"bundleversion", "variant"};

constexpr auto SlowAnswer = std::chrono::seconds(5);

/// The longest record kept, as it is stored. The game's longest, the runs of a level played by the bot, hold a few
/// kilobytes; one far longer is no record of the game's and is refused, which the game never sees.
constexpr size_t LongestRecord = 16 << 10;
/// The newest records that an account keeps, of both addresses; the older ones go as a new one comes, so that no
/// account fills the disk however much it sends. The game sends a few for each level played.
constexpr int KeptRecords = 1000;

/// Drops the caller's records beyond the newest `KeptRecords`. The levels that they report are taken into the results
/// first, as the results are read from the records.
void DropOldest(Database& database, AccountId caller)
{
    const auto oldest = database.First("SELECT id FROM analytics_events WHERE account = ? ORDER BY id DESC"
                                       " LIMIT 1 OFFSET ?",
                                       {caller, KeptRecords});
    if (oldest.IsNull())
        return;
    social::TakeLevelResults(database);
    database.Run("DELETE FROM analytics_events WHERE account = ? AND id <= ?", {caller, oldest["id"]});
}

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
    const std::string text = record.Dump();
    if (text.size() > LongestRecord)
        throw Refusal{Refusal::BadRequest, fmt::format("the record is longer than {} bytes", LongestRecord)};
    database.Run("INSERT INTO analytics_events (account, time, test, record) VALUES (?, ?, ?, ?)",
                 {caller, NowMilliseconds(), test ? 1 : 0, text});
    DropOldest(database, caller);
    if (mode == "slow")
        AnswerLate(SlowAnswer);
    return Json();
}

} // namespace

void AddAnalyticsTable(Database& database)
{
    database.Run("CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, account INTEGER, time INTEGER,"
                 " test INTEGER, record TEXT)");
    database.Run("CREATE INDEX IF NOT EXISTS analytics_of_account ON analytics_events (account, id)");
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
