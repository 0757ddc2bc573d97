#include "Database.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

using engine::Json;

namespace {

constexpr int BusyMilliseconds = 5000;

} // namespace

Database::Database(const std::string& path)
{
    Check(sqlite3_open(path.c_str(), &connection));
    // The server's own commands may write while it runs.
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Run("PRAGMA foreign_keys = ON");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

Database::~Database()
{
    sqlite3_close(connection);
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw engine::Error("database: {}", sqlite3_errmsg(connection));
}

std::vector<Json> Database::Run(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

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
