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
    Run("PRAGMA foreign_keys = ON");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run(fmt::format("PRAGMA cache_size = -{}", CacheKibibytes).c_str());
}

Database::~Database()
{
    for (const auto& [sql, statement] : statements)
        sqlite3_finalize(statement);
    sqlite3_close(connection);
}

sqlite3_stmt* Database::Prepared(const char* sql)
{
    if (const auto known = statements.find(std::string_view(sql)); known != statements.end())
        return known->second;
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
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw engine::Error("database: {}", sqlite3_errmsg(connection));
}

std::vector<Json> Database::Run(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = Prepared(sql);
    // Made ready for its next run however this one ends.
    const auto done = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(done)> finalizer(statement, done);

    int position = 0;
    for (const Json& value : parameters) {
        const std::string text = value.AsString();
        Check(value.IsInteger() ? sqlite3_bind_int64(statement, ++position, value.AsInt64())
                                : sqlite3_bind_text64(statement, ++position, text.data(), text.size(), SQLITE_TRANSIENT,
                                                      SQLITE_UTF8));
    }

    std::vector<Json> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.Set(sqlite3_column_name(statement, column), text ? text : "");
        }
    }
    Check(result);
    return rows;
}

Json Database::First(const char* sql, Parameters parameters)
{
    const std::vector<Json> rows = Run(sql, parameters);
    return rows.empty() ? Json() : rows.front();
}

void Database::Transaction(const std::function<void()>& work)
{
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
