/*
 * Wraps an SQLite connection so that failures become DatabaseError and handles are released by
 * their owners. A query looks up or prepares its statement in a cache keyed by the SQL text, binds
 * the values, and returns Rows, which steps through the result and resets the statement when
 * destroyed. The cache owns the statements and Rows only borrows them, so Rows must end before the
 * Database does. Transaction brackets such calls with BEGIN and either COMMIT or ROLLBACK.
 */
#include "server/storage/Database.h"

#include <sqlite3.h>

namespace server {
namespace {

// How long a call keeps trying while another connection holds the lock, before it fails as busy.
constexpr int busyMilliseconds = 10'000;

void check(sqlite3* connection, int code) {
    // ROW and DONE are the normal answers of sqlite3_step, not errors. The connection is null when
    // SQLite could not even allocate a handle; the message then comes from the code alone.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code));
    }
}

} // namespace

DatabaseError::DatabaseError(int code, const std::string& message)
    : std::runtime_error("the database failed: " + message), code(code) {}

bool DatabaseError::damaged() const {
    // Extended codes carry the primary one in the low byte: 267, a kind of SQLITE_CORRUPT, gives
    // 267 & 0xff = 11.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Rows::~Rows() {
    // Resetting ends the statement's hold on the database even if not all rows were read; clearing
    // the bindings keeps old values out of the next use.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool Rows::next() {
    const int code = sqlite3_step(statement);
    check(sqlite3_db_handle(statement), code);
    return code == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string Rows::text(int column) const {
    // The text is fetched before its size because the fetch may convert the value, and the size
    // must be that of the converted text. Taking the size also keeps embedded zero bytes. NULL
    // reads as an empty string; isNull tells them apart.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string();
}

bool Rows::isNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file) {
    sqlite3* opened = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails, and it must still be closed, so it
    // gets its owner before the check can throw.
    connection.reset(opened);
    check(opened, code);
    sqlite3_extended_result_codes(opened, 1);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    // A file that is no database fails here already. What is deleted is overwritten, so that a removed
    // account cannot be read back out of the file's free space.
    execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; PRAGMA secure_delete=ON;");
}

Database::~Database() {
    // Statements first: a connection with statements left open stays open.
    statements.clear();
}

void Database::execute(const std::string& sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, &message);
    // Copied before the free, since SQLite owns the buffer the message lives in.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    if (code != SQLITE_OK) {
        throw DatabaseError(code, text);
    }
}

int Database::changes() const {
    return sqlite3_changes(connection.get());
}

std::int64_t Database::totalChanges() const {
    return sqlite3_total_changes64(connection.get());
}

// The same SQL text yields the same statement, so the Rows of one query must end before that text
// is queried again. Values belong in bindings: writing them into the text would add a cache entry
// for each one.
sqlite3_stmt* Database::prepared(std::string_view sql) {
    auto found = statements.find(std::string(sql));
    if (found == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        check(connection.get(), sqlite3_prepare_v3(connection.get(), sql.data(), static_cast<int>(sql.size()),
                                                   SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        found = statements.emplace(std::string(sql), statement).first;
    }
    return found->second.get();
}

void Database::bind(sqlite3_stmt* statement, int position, std::int64_t value) {
    check(sqlite3_db_handle(statement), sqlite3_bind_int64(statement, position, value));
}

void Database::bind(sqlite3_stmt* statement, int position, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, because Rows is stepped after query returns,
    // when a temporary argument may be gone.
    check(sqlite3_db_handle(statement), sqlite3_bind_text(statement, position, value.data(),
                                                          static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

void Database::bind(sqlite3_stmt* statement, int position, std::nullopt_t) {
    check(sqlite3_db_handle(statement), sqlite3_bind_null(statement, position));
}

Transaction::Transaction(Database& database) : database(database) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at
    // the first write, after reads have been made.
    database.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!finished) {
        try {
            database.execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // SQLite has rolled back by itself after some failures.
        }
    }
}

void Transaction::commit() {
    database.execute("COMMIT");
    // Set only after COMMIT went through; if it throws, the destructor still rolls back.
    finished = true;
}

} // namespace server
