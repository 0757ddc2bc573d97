#pragma once

#include "engine/data/Json.h"

#include <span>

struct sqlite3;
struct sqlite3_stmt;

/// An SQLite file. Values only ever reach a statement as bound parameters; every failure throws, memory that runs out
/// as `std::bad_alloc`.
class Database {
public:
    using Parameters = std::initializer_list<engine::Json>;

    /// One row of a statement: the texts of its columns by name, empty for NULL. A statement names what it reads, so a
    /// column that it has not is a fault of the code or of the data folder, and asking for one throws.
    class Row {
    public:
        /// None: what `First` answers when there is no row. Its columns read as null.
        bool IsNull() const { return values.empty(); }
        const engine::Json& operator[](std::string_view column) const;
        /// The columns as members of an object, in their order.
        engine::Json Object() const;

    private:
        friend class Database;

        std::shared_ptr<const std::vector<std::string>> columns;
        std::vector<engine::Json> values;
    };

    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    ~Database();

    /// The rows of one statement.
    std::vector<Row> Run(const char* sql, Parameters parameters = {});
    /// The first row; a null one without any.
    Row First(const char* sql, Parameters parameters = {});
    /// Keeps all of what `work` changes or, if it throws, none.
    void Transaction(const std::function<void()>& work);
    /// Makes each trigger, given as its head ("name AFTER INSERT ON table") and its body, anew where the file holds
    /// another of that name or none, and leaves those that are already as given.
    void KeepTriggers(std::span<const std::pair<const char*, std::string>> triggers);
    /// How many statements have been run so far, and the steps of SQLite's machine that they took: what a request
    /// costs grows with both.
    std::int64_t StatementsRun() const { return statementsRun; }
    std::int64_t StepsTaken() const { return stepsTaken; }
    /// How many rows the statements have handed out so far, each of which is made into texts here.
    std::int64_t RowsRead() const { return rowsRead; }

private:
    void Check(int result) const;
    /// The statement of that text, prepared once and kept; a statement is always run to its end or reset.
    sqlite3_stmt* Prepared(const char* sql);
    /// The rows, and the names of the columns.
    std::pair<std::vector<Row>, std::shared_ptr<const std::vector<std::string>>> Rows(const char* sql,
                                                                                      Parameters parameters);

    sqlite3* connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    std::int64_t statementsRun = 0, stepsTaken = 0, rowsRead = 0;
};
