/*
 * Runs A/B tests of levels: designers store level versions and test rules, and a player who asks
 * for a block of levels is told of the test running there and, in group B, is handed the version
 * under test. A request goes through AnswerTest, which has JoinTest find a test and take a place
 * in it before the answer is built. The tables carry the state between requests, so a rule or file
 * that a designer adds counts from the next request on.
 */
#include "topics/Topics.h"

using engine::Json;

namespace {

/// The game asks for levels in blocks of this many.
constexpr int BlockSize = 25;

/// The running test of the block that the caller is in, or now joins while there is room; null for none.
Database::Row JoinTest(Database& database, AccountId caller, int firstLevel)
{
    // The newest matching test wins, and a caller who has a place still finds the test when it is
    // full. With players at 10, the tenth joins while nine are counted; an eleventh gets no row.
    const auto test =
        database.First("SELECT * FROM level_tests t WHERE level BETWEEN ?1 AND ?2 AND ?3 BETWEEN ts AND te AND"
                       " (?4 IN (SELECT account FROM level_testers WHERE test = t.id)"
                       "  OR players > (SELECT count(*) FROM level_testers WHERE test = t.id)) ORDER BY id DESC",
                       {firstLevel, firstLevel + BlockSize - 1, NowMilliseconds() / 1000, caller});
    // Test and account are the primary key, so asking again takes no second place. Both groups use
    // up places, as the group is not looked at here.
    if (!test.IsNull())
        database.Run("INSERT OR IGNORE INTO level_testers VALUES (?, ?)", {test["id"], caller});
    return test;
}

Json AnswerTest(Database& database, AccountId caller, const Json& request)
{
    // The upper bound also keeps the sum for the block's last level from overflowing.
    const int firstLevel = std::clamp(request["level"].AsInt(), 0, 1'000'000);
    const auto test = JoinTest(database, caller, firstLevel);
    if (test.IsNull())
        return Data(Json::Object({{"xmldatalist", Json::Array()}}));

    // Group A keeps the level that it has, and group B gets the version under test.
    const bool groupB = caller % 2 == 0;
    std::vector<Json> files;
    // For group A the list stays empty, and the rule and message alone tell of the test.
    if (groupB)
        for (const auto& file :
             database.Run("SELECT level, version AS levelver, 'main' AS leveltype, xml, ? AS expdate FROM level_files"
                          " WHERE level = ? AND version = ?",
                          {test["te"], test["level"], test["version"]}))
            files.push_back(file.Object());
    const Json rule = Json::Object({{"abgroupname", "level_test_" + test["id"].AsString()},
                                    {"levelstart", test["level"]},
                                    {"levelend", test["level"]},
                                    {"groupaver", "0"},
                                    {"groupbver", test["version"]},
                                    {"ts", test["ts"]},
                                    {"te", test["te"]},
                                    {"maxppl", test["players"]},
                                    {"reg", test["region"]},
                                    {"mbv", test["mbv"]}});
    return Data(Json::Object({{"xmldatalist", Json::Array(files)}}))
        .Set("abtestrule", rule)
        .Set("message", groupB ? "2" : "1");
}

void PostForDesigners(Service& service, const std::string& name, std::function<void(const Json&)> change)
{
    // The handler outlives this call, so it holds its own copy of `change`; the service is held by
    // reference and must live as long.
    service.Post(name, [&service, change](AccountId caller, const Json& request) {
        if (!service.accounts.IsDesigner(caller))
            throw Refusal{Refusal::Forbidden, "for level designers only"};
        change(request);
        return Json();
    });
}

} // namespace

void AddLevelTests(Service& service)
{
    Database& database = service.database;
    database.Run("CREATE TABLE IF NOT EXISTS level_files (level INTEGER, version INTEGER, xml TEXT,"
                 " PRIMARY KEY (level, version))");
    database.Run("CREATE TABLE IF NOT EXISTS level_tests (id INTEGER PRIMARY KEY, level INTEGER, version INTEGER,"
                 " ts INTEGER, te INTEGER, players INTEGER, region TEXT, mbv TEXT)");
    database.Run("CREATE TABLE IF NOT EXISTS level_testers (test INTEGER REFERENCES level_tests ON DELETE CASCADE,"
                 " account INTEGER REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (test, account))");

    service.Post("level.abtest", std::bind_front(AnswerTest, std::ref(database)));
    // Sending the same level and version again replaces the xml, even while a test hands it out.
    PostForDesigners(service, "level.addxml", [&database](const Json& file) {
        database.Run("REPLACE INTO level_files VALUES (?, ?, ?)", {file["level"], file["lver"], file["xml"]});
    });
    // The NULL has SQLite number the test above the ids present, which is why JoinTest can take
    // the highest id as the newest.
    PostForDesigners(service, "level.addabtestrule", [&database](const Json& rule) {
        database.Run("INSERT INTO level_tests VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)",
                     {rule["level"], rule["lver"], rule["ts"], rule["te"], rule["num"], rule["reg"], rule["mbv"]});
    });
}
