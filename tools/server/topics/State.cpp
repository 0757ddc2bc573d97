#include "topics/Social.h"
#include "topics/Topics.h"
#include "topics/Tournaments.h"

using engine::Json;

namespace {

Json Load(Database& database, AccountId caller, const Json&)
{
    const auto row = database.First(
        "SELECT state, date, debug, qa, designer FROM accounts LEFT JOIN saves ON account = id WHERE id = ?", {caller});
    const Json rest = Json::Object({{"date", row["date"]},
                                    {"ts", std::to_string(NowMilliseconds())},
                                    {"debug", row["debug"].AsInt() != 0},
                                    {"qa", row["qa"].AsInt() != 0},
                                    {"ld", row["designer"].AsInt() != 0}});
    // The save goes as it was stored, as the text of the JSON object that it was taken as: read and written anew, a
    // save of megabytes would take the other players' turns for a fifth of a second each time.
    const std::string& state = row["state"].AsString();
    const bool whole = state.starts_with('{') && state.ends_with('}');
    throw Verbatim{R"({"data":{"state":)" + (whole ? state : "null") + "," + rest.Dump().substr(1) +
                   R"(,"status":"ok"})"};
}

Json Save(Database& database, AccountId caller, const Json& request)
{
    if (!request["state"].IsObject())
        throw Refusal{Refusal::BadRequest, "there is no state"};
    const auto stored = database.First("SELECT date FROM saves WHERE account = ?", {caller});
    if (!stored.IsNull() && stored["date"].AsInt64() != request["previous"].AsInt64())
        throw Refusal{Refusal::StaleSave, "another save has been stored since"};
    // The stored save is not read again for its stars: a save of megabytes would hold the others' turns twice as long.
    const std::optional<std::int64_t> storedStars =
        stored.IsNull() ? std::nullopt : tournaments::StoredStars(database, caller, stored["date"].AsInt64());

    // The date tells saves apart, so it moves on even within a second.
    const std::int64_t now = NowMilliseconds(), date = std::max(now / 1000, stored["date"].AsInt64() + 1);
    database.Run("REPLACE INTO saves VALUES (?, ?, ?)", {caller, request["state"].Dump(), date});
    social::TakeSave(database, caller, request["state"]);
    tournaments::TakeSavedStars(database, caller, date, storedStars, request["state"]);
    return Data(Json::Object({{"date", std::to_string(date)}, {"ts", std::to_string(now)}}));
}

} // namespace

void AddState(Service& service)
{
    tournaments::AddTables(service.database);
    service.database.Run("CREATE TABLE IF NOT EXISTS saves (account INTEGER PRIMARY KEY REFERENCES accounts"
                         " ON DELETE CASCADE, state TEXT NOT NULL, date INTEGER NOT NULL)");
    social::AddTables(service.database);
    service.Post("state.load", std::bind_front(Load, std::ref(service.database)));
    service.Post("state.save", std::bind_front(Save, std::ref(service.database)));
    service.Post("state.check", [&database = service.database](AccountId caller, const Json&) {
        const auto [requests, gifts] = social::OpenMailCounts(database, caller);
        return Data(Json::Object(
            {{"requests", requests}, {"gifts", gifts}, {"payments", Json::Array()}, {"ts", NowMilliseconds()}}));
    });
    // Every caller is on this machine.
    service.Post("ip", [](AccountId, const Json&) { return Json::Object({{"city", "Orvandel"}, {"country", "XX"}}); });
}
