// The server's database as its topics read it: only the columns that a statement names, and memory that runs out
// inside SQLite, which fails the request instead of reading as an empty value.

#include <sqlite3.h>

#include "Database.h"
#include "engine/base/Folders.h"
#include "engine/data/Format.h"
#include "support/EngineTest.h"

namespace {

using engine::Json;

/// SQLite's own allocator, which fails the allocation whose turn has come once a countdown runs.
struct FaultyMemory {
    static inline sqlite3_mem_methods usual{};
    /// Allocations to go until the one that fails; none fails while it is below 0.
    static inline int countdown = -1;
    static inline bool failed = false;

    static bool Fails()
    {
        if (countdown < 0 || countdown-- > 0)
            return false;
        failed = true;
        return true;
    }
    static void* Malloc(int size) { return Fails() ? nullptr : usual.xMalloc(size); }
    static void* Realloc(void* memory, int size) { return Fails() ? nullptr : usual.xRealloc(memory, size); }

    static void Install()
    {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &usual);
        sqlite3_mem_methods faulty = usual;
        faulty.xMalloc = Malloc;
        faulty.xRealloc = Realloc;
        sqlite3_config(SQLITE_CONFIG_MALLOC, &faulty);
        // Small allocations would come from each connection's own slots, where no fault reaches them.
        sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
        ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
    }
};

class DatabaseTest : public EngineTest {
protected:
    std::string Path() const { return engine::DataFolder() + "/test.db"; }
};

TEST_F(DatabaseTest, AColumnThatTheStatementDoesNotNameIsAFaultNotAnEmptyValue)
{
    Database database(Path());
    database.Run("CREATE TABLE clans (tag TEXT, name TEXT, founder INTEGER)");
    database.Run("INSERT INTO clans VALUES ('C1', 'Bakers', NULL)");

    const auto row = database.First("SELECT tag, founder FROM clans");
    EXPECT_EQ(row["tag"].AsString(), "C1");
    EXPECT_EQ(row["founder"].AsString(), "") << "NULL reads as an empty text";
    EXPECT_THROW(row["name"], engine::Error) << "named in the table, not in the statement";
    EXPECT_THROW(database.Run("SELECT tag AS tagg FROM clans").front()["tag"], engine::Error);

    // No row: the statement's columns read as null, any other is still a fault.
    const auto none = database.First("SELECT tag FROM clans WHERE tag = ?", {"C2"});
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(none["tag"].IsNull());
    EXPECT_THROW(none["founder"], engine::Error);
    EXPECT_EQ(row.Object(), Json::Object({{"tag", "C1"}, {"founder", ""}}));
}

TEST_F(DatabaseTest, MemoryThatRunsOutInsideSqliteFailsTheRunAndIsNeverReadAsAValue)
{
    FaultyMemory::Install();
    Database database(Path());
    database.Run("CREATE TABLE results (account INTEGER, score INTEGER, stars REAL)");
    for (int i = 1; i <= 3; ++i)
        database.Run("INSERT INTO results VALUES (?, ?, ?)", {i, 1000000 * i + 7, i});
    const char* const sql = "SELECT account, score, stars FROM results ORDER BY account";
    // Numbers are made texts as they are read, which takes memory.
    const auto expected = [&] {
        std::vector<Json> rows;
        for (const auto& row : database.Run(sql))
            rows.push_back(row.Object());
        return rows;
    }();
    ASSERT_EQ(expected.size(), 3u);
    ASSERT_EQ(expected[1]["score"].AsString(), "2000007");

    // Each allocation of a run fails in turn, until a run needs no more than it got.
    int failures = 0;
    for (int turn = 0;; ++turn) {
        FaultyMemory::failed = false;
        FaultyMemory::countdown = turn;
        std::vector<Json> rows;
        bool threw = false;
        // A statement of its own, whose values have no memory yet to be made texts in.
        const std::string fresh = fmt::format("{} -- {}", sql, turn);
        try {
            for (const auto& row : database.Run(fresh.c_str()))
                rows.push_back(row.Object());
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        FaultyMemory::countdown = -1;
        if (!FaultyMemory::failed) {
            EXPECT_EQ(rows, expected);
            break;
        }
        // SQLite does without some allocations; a run that went on must have read every value.
        failures += threw ? 1 : 0;
        if (!threw)
            EXPECT_EQ(rows, expected) << "allocation " << turn << " failed, and the run read other values";
    }
    EXPECT_GT(failures, 3);
    // The connection goes on as before.
    EXPECT_EQ(database.First("SELECT count(*) AS n FROM results")["n"].AsInt(), 3);
}

} // namespace
