/*
 * Keeps the bot's run records by level and converts them to JSON and back. `VisitRun` holds the
 * one list of keys that both directions use, so writer and reader stay in step. `SaveCurrent`
 * passes the table to `WriteData`, which reports it to analytics and builds one document per
 * level. `WriteData` also notes the bot's start time, which `filepath` combines with the last
 * level set, so it has to run before `WriteLocalSaves` for the file name to carry that start.
 */
#include "devtools/bot/LevelStat.h"

#include "analytics/AnalyticsController.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/reflect/Describe.h"

using engine::Json;

namespace {

/// Calls `visit(key, field)` for each number and text of a record's JSON form, in order.
void VisitRun(auto& run, const auto& visit)
{
    // `run` is const when writing and mutable when reading, so the same list serves both. The key
    // texts are the stored format: changing one makes older documents lose that value.
    // `collectData` is a list of records and is handled by the callers.
    visit("currentp", run.currentp);
    visit("levelver", run.levelver);
    visit("leveldiff", run.leveldiff);
    visit("cwin", run.cwin);
    visit("clost", run.clost);
    visit("botstarttime", run.botstarttime);
    visit("loops", run.loops);
    visit("elapsed", run.elapsed);
    visit("avgsteps", run.avgsteps);
    visit("passed", run.passed);
    visit("timeStart", run.timeStart);
    visit("timeEnd", run.timeEnd);
    visit("moves", run.moves);
    visit("movesLimit", run.movesLimit);
    visit("score", run.score);
    visit("levelseed", run.levelseed);
    visit("isbotrun", run.isbotrun);
    visit("botmoves", run.botmoves);
    visit("dda", run.dda);
    visit("create_bomb_H", run.create_bomb_H);
    visit("create_bomb_V", run.create_bomb_V);
    visit("create_bomb_FishFly", run.create_bomb_FishFly);
    visit("create_bomb_Square", run.create_bomb_Square);
    visit("create_bomb_Rainbow", run.create_bomb_Rainbow);
    visit("create_bomb_Rn", run.create_bomb_Rn);
    // The array becomes separate keys, `chain_0` to `chain_20`. By the rule in the header,
    // `chain_2` counts cascades of length 5.
    for (size_t i = 0; i < run.chain.size(); ++i)
        visit(fmt::format("chain_{}", i), run.chain[i]);
}

// The field's type picks the overload when `VisitRun` reads a record. A visited field of a new
// type needs its own `Read`.
void Read(const Json& json, int& value)
{
    value = json.AsInt();
}
void Read(const Json& json, float& value)
{
    value = json.AsFloat();
}
void Read(const Json& json, std::string& value)
{
    value = json.AsString();
}

template <class Record>
Json ListToJson(const std::vector<Record>& records)
{
    // Starting from an array makes an empty list come out as an empty array.
    Json list = Json::Array();
    for (const Record& record : records)
        list.Add(Record::SerializeToJson(record));
    return list;
}

template <class Record>
std::vector<Record> ListFromJson(const Json& list)
{
    std::vector<Record> records;
    for (const Json& item : list.Items())
        records.push_back(Record::DeserializeFromJson(item));
    return records;
}

} // namespace

ENGINE_TYPE(LevelStat, Component);

Json LevelStat::CollectProgress::SerializeToJson(const CollectProgress& ci)
{
    return Json::Object({{"id", std::to_string(ci.id)},
                         {"need", std::to_string(ci.need)},
                         {"collected", std::to_string(ci.collected)}});
}

LevelStat::CollectProgress LevelStat::CollectProgress::DeserializeFromJson(const Json& json)
{
    // The values fill the struct by position, so their order must follow the declaration of the
    // fields.
    return {json["id"].AsInt(), json["need"].AsInt(), json["collected"].AsInt()};
}

Json LevelStat::LevelProgress::SerializeToJson(const LevelProgress& data)
{
    Json json;
    // Formats numbers too, so 3 is stored as the text "3" and `Read` has to convert it back.
    VisitRun(data, [&](std::string_view key, const auto& value) { json.Set(key, fmt::format("{}", value)); });
    return json.Set("collectData", ListToJson(data.collectData));
}

LevelStat::LevelProgress LevelStat::LevelProgress::DeserializeFromJson(const Json& json)
{
    LevelProgress run;
    VisitRun(run, [&](std::string_view key, auto& value) { Read(json[key], value); });
    run.collectData = ListFromJson<CollectProgress>(json["collectData"]);
    return run;
}

Json LevelStat::LevelData::SerializeToJson(const LevelData& data)
{
    return Json::Object({{"level", std::to_string(data.level)}, {"progress", ListToJson(data.progress)}});
}
LevelStat::LevelData LevelStat::LevelData::DeserializeFromJson(const Json& json)
{
    return {json["level"].AsInt(), ListFromJson<LevelProgress>(json["progress"])};
}

void LevelStat::SetDataForLevel(int levelNum, const LevelProgress& progress)
{
    // The outer braces replace the whole table, so the records of other levels go as well.
    currData = {{levelNum, {progress}}};
    _levelnum = levelNum;
}

void LevelStat::AddDataForLevel(int levelNum, const LevelProgress& progress)
{
    // Indexing creates the list when the level has no record yet.
    currData[levelNum].push_back(progress);
    _levelnum = levelNum;
}

const std::vector<LevelStat::LevelProgress>* LevelStat::GetDataForLevel(int levelNum) const
{
    // Null for a level without an entry. The pointer leads into the table, so don't keep it across
    // calls that replace or erase entries.
    return currData.contains(levelNum) ? &currData.at(levelNum) : nullptr;
}

void LevelStat::SaveCurrent()
{
    if (!currData.empty())
        WriteData(currData);
}

std::vector<Json> LevelStat::WriteData(const Table& data)
{
    AnalyticsController::LevelStat(data);
    std::vector<Json> documents;
    for (const auto& [level, runs] : data) {
        // `back()` needs a non-empty list. When several levels have runs, the last one visited
        // sets the start time.
        if (!runs.empty())
            _botStartTime = runs.back().botstarttime;
        // A level whose list is empty still gets a document, with an empty `progress`.
        documents.push_back(LevelData::SerializeToJson({level, runs}));
    }
    return documents;
}

void LevelStat::WriteLocalSaves(const std::string& bytes) const
{
    // Empty text leaves an existing file untouched instead of truncating it.
    if (!bytes.empty())
        engine::Files::Write(filepath(), bytes).OrThrow();
}

std::string LevelStat::filepath() const
{
    // For level 12, before any start time has been noted, the name is `level-12_0_Bot.json`.
    return fmt::format("{}/level-{}_{}{}", engine::DataFolder(), _levelnum, _botStartTime, _fileName);
}
