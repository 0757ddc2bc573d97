/*
 * Runs SQL text on one SQLite connection and hands back whole result sets as texts. Queries pass
 * through `Rows`, which takes a cached statement from `Prepared`, binds, steps it to its end and
 * resets it before returning. No statement is therefore left half read when the next one runs, and
 * the cache can be emptied whenever it fills. `Check` turns SQLite's result codes into exceptions,
 * which `Transaction` relies on to undo its work.
 */
#include "Database.h"

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/data/Format.h"

using engine::Json;

namespace {

constexpr int BusyMilliseconds = 5000;
/// Pages kept in memory, in KiB: the lists read the same few tables over and over.
constexpr int CacheKibibytes = 32 << 10;
/// Statements kept prepared at most; the texts of a few are made anew with numbers, such as a period's start.
constexpr size_t KeptStatements = 500;

} // namespace

Database::Database(const std::string& path)
{
    Check(sqlite3_open(path.c_str(), &connection));
    // The server's own commands may write while it runs.
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // SQLite keeps this setting per connection, not in the file, so it is set at each opening.
    Run("PRAGMA foreign_keys = ON");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // A negative size counts KiB, a positive one pages: -32768 stands for 32 MiB.
    Run(fmt::format("PRAGMA cache_size = -{}", CacheKibibytes).c_str());
}

Database::~Database()
{
    // `sqlite3_close` refuses to close a connection that still has prepared statements, so these
    // go first.
    for (const auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close(connection);
}

sqlite3_stmt* Database::Prepared(const char* sql)
{
    if (const auto known = statements.find(std::string_view(sql)); known != statements.end())
        return known->second;
    // The whole cache goes at once: with 500 texts kept, the next new one finalizes them all and
    // starts again from one.
    if (statements.size() >= KeptStatements) {
        for (const auto& [text, statement] : statements)
            sqlite3_finalize(statement);
        statements.clear();
    }
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    statements.emplace(sql, statement);
    return statement;
}

void Database::Check(int result) const
{
    // Answered as any memory that runs out.
    if (result == SQLITE_NOMEM)
        throw std::bad_alloc();
    // `SQLITE_DONE` passes because a statement stepped to its end reports it.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw engine::Error("database: {}", sqlite3_errmsg(connection));
}

const Json& Database::Row::operator[](std::string_view column) const
{
    static const Json none;
    // Of two columns with one name, the later counts.
    for (size_t i = columns->size(); i-- > 0;)
        if ((*columns)[i] == column)
            return values.empty() ? none : values[i];
    throw engine::Error("database: the statement reads no column {}", column);
}

Json Database::Row::Object() const
{
    Json object = Json::Object();
    // Each value is looked up by name, so two columns `id` holding 1 and 2 both give 2.
    for (size_t i = 0; i < columns->size(); ++i)
        object.Set((*columns)[i], (*this)[(*columns)[i]]);
    return object;
}

std::pair<std::vector<Database::Row>, std::shared_ptr<const std::vector<std::string>>>
Database::Rows(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = Prepared(sql);
    // Made ready for its next run however this one ends.
    const auto done = [this](sqlite3_stmt* used) {
        // The last argument sets the statement's counter back to zero; otherwise a kept statement
        // would add its earlier runs again.
        stepsTaken += sqlite3_stmt_status(used, SQLITE_STMTSTATUS_VM_STEP, 1);
        sqlite3_reset(used);
        // A reset leaves bindings in place, and the next run could see old values.
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(done)> finalizer(statement, done);
    ++statementsRun;

    int position = 0;
    for (const Json& value : parameters) {
        const std::string text = value.AsString();
        // Positions count from 1. `SQLITE_TRANSIENT` makes SQLite copy the text, which dies with
        // this pass of the loop while the statement steps later.
        Check(value.IsInteger() ? sqlite3_bind_int64(statement, ++position, value.AsInt64())
                                : sqlite3_bind_text64(statement, ++position, text.data(), text.size(), SQLITE_TRANSIENT,
                                                      SQLITE_UTF8));
    }

    auto names = std::make_shared<std::vector<std::string>>();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const char* name = sqlite3_column_name(statement, column);
        if (!name)
            throw std::bad_alloc();
        names->emplace_back(name);
    }
    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        row.columns = names;
        row.values.reserve(names->size());
        for (int column = 0; column < std::ssize(*names); ++column) {
            // A value's text is made on demand, and none comes back when that takes memory that is not there.
            const bool isNull = sqlite3_column_type(statement, column) == SQLITE_NULL;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (!text && !isNull)
                throw std::bad_alloc();
            row.values.emplace_back(text ? text : "");
        }
    }
    Check(result);
    rowsRead += std::ssize(rows);
    return {std::move(rows), std::move(names)};
}

std::vector<Database::Row> Database::Run(const char* sql, Parameters parameters)
{
    return Rows(sql, parameters).first;
}

Database::Row Database::First(const char* sql, Parameters parameters)
{
    auto [rows, names] = Rows(sql, parameters);
    if (!rows.empty())
        return std::move(rows.front());
    // The null row still carries the column names, so a misspelled column throws even when nothing
    // was found.
    Row none;
    none.columns = std::move(names);
    return none;
}

void Database::KeepTriggers(std::span<const std::pair<const char*, std::string>> triggers)
{
    for (const auto& [head, body] : triggers) {
        // The head "added AFTER INSERT ON items" gives the name "added".
        const std::string name = std::string(head).substr(0, std::string_view(head).find(' '));
        const std::string made = fmt::format("CREATE TRIGGER {} BEGIN {} END", head, body);
        if (First("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?", {name})["sql"].AsString() ==
            made)
            continue;
        Run(fmt::format("DROP TRIGGER IF EXISTS {}", name).c_str());
        Run(made.c_str());
    }
}

void Database::Transaction(const std::function<void()>& work)
{
    Run("BEGIN");
    try {
        work();
        // Inside the `try`, so that a failed commit is rolled back too.
        Run("COMMIT");
    } catch (...) {
        // Called directly, since `Run` would throw if the rollback failed and so hide the first
        // exception.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
