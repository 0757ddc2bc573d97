#pragma once

#include "engine/data/Json.h"

struct sqlite3;
struct sqlite3_stmt;

/// An SQLite file. Values only ever reach a statement as bound parameters; every failure throws.
class Database {
public:
    using Parameters = std::initializer_list<engine::Json>;

    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    ~Database();

    /// The rows of one statement, each an object of texts by column name.
    std::vector<engine::Json> Run(const char* sql, Parameters parameters = {});
    /// The first row; null without one.
    engine::Json First(const char* sql, Parameters parameters = {});
    /// Keeps all of what `work` changes or, if it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;
    /// The statement of that text, prepared once and kept; a statement is always run to its end or reset.
    sqlite3_stmt* Prepared(const char* sql);

    sqlite3* connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
};
