#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// SQLite said no. `damaged` tells a file that is no database, or a broken one, from a passing trouble.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message);
    int code;
    bool damaged() const;
};

/// The rows of one statement, read one at a time. It readies the statement for its next use when it ends.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement) : statement(statement) {}
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    /// False after the last row.
    bool next();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* statement;
};

/// One SQLite file, opened with a write-ahead log that is synced at every commit. Use it from one thread at a
/// time. Statements are prepared once and kept.
class Database {
public:
    /// Throws `DatabaseError`.
    explicit Database(const std::string& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Values bind to the `?` in order: integers, texts and `std::nullopt`.
    template <class... Values>
    Rows query(std::string_view sql, const Values&... values) {
        sqlite3_stmt* statement = prepared(sql);
        int position = 0;
        (bind(statement, ++position, values), ...);
        return Rows(statement);
    }

    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        Rows rows = query(sql, values...);
        while (rows.next()) {
        }
    }

    /// The first column of the first row, if there is one.
    template <class... Values>
    std::optional<std::int64_t> integer(std::string_view sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() && !rows.isNull(0) ? std::optional(rows.integer(0)) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::string> text(std::string_view sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() && !rows.isNull(0) ? std::optional(rows.text(0)) : std::nullopt;
    }

    /// Runs statements that take no values, such as the schema.
    void execute(const std::string& sql);

    /// Rows changed by the last statement.
    int changes() const;
    /// Rows written since the database was opened.
    std::int64_t totalChanges() const;

private:
    sqlite3_stmt* prepared(std::string_view sql);
    static void bind(sqlite3_stmt* statement, int position, std::int64_t value);
    static void bind(sqlite3_stmt* statement, int position, int value) {
        bind(statement, position, static_cast<std::int64_t>(value));
    }
    static void bind(sqlite3_stmt* statement, int position, std::string_view value);
    static void bind(sqlite3_stmt* statement, int position, const std::string& value) {
        bind(statement, position, std::string_view(value));
    }
    static void bind(sqlite3_stmt* statement, int position, const char* value) {
        bind(statement, position, std::string_view(value));
    }
    static void bind(sqlite3_stmt* statement, int position, std::nullopt_t);

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3, Closer> connection;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

/// Begins a write transaction at once, and rolls it back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& database;
    bool finished = false;
};

} // namespace server
