/*
 * Keeps one record of text per profile in an SQLite file, through a single connection that all
 * threads share. Both public methods take the mutex and hand their SQL to one helper, which
 * prepares, binds, steps once and cleans up. Any SQLite error becomes an exception that carries
 * the library's message.
 */
#include "server/record_database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>

namespace velmora::server {
namespace {

constexpr const char* fileName = "records.sqlite";
constexpr int lockWaitMilliseconds = 5000;

// Has to come right after the failed call, since the message is that of the connection's latest
// error.
[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(fmt::format("cannot use {}: {}", fileName, sqlite3_errmsg(connection)));
}

/// Runs one statement with its parameters bound; yields the first column of its first row, if it has one.
std::optional<std::string> run(sqlite3* connection, const char* sql,
                               std::initializer_list<std::string_view> parameters = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) fail(connection);
    // Finalizes the statement on every way out, the throwing ones included.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    int position = 0;
    for (const std::string_view text : parameters) {
        const int size = static_cast<int>(text.size());
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the caller's text has to stay
        // alive until the step is done.
        if (sqlite3_bind_text(statement, ++position, text.data(), size, SQLITE_STATIC) != SQLITE_OK) {
            fail(connection);
        }
    }
    // One step is enough: an INSERT is complete after it, and a lookup by primary key has one row
    // at most.
    const int outcome = sqlite3_step(statement);
    if (outcome == SQLITE_DONE) return std::nullopt;
    if (outcome != SQLITE_ROW) fail(connection);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Copied out here, because the column's text is gone once the statement is finalized.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

}  // namespace

RecordDatabase::RecordDatabase(const std::filesystem::path& dataDir) : connection_(nullptr, &sqlite3_close) {
    std::filesystem::create_directories(dataDir);
    sqlite3* connection = nullptr;
    const int outcome = sqlite3_open((dataDir / fileName).c_str(), &connection);
    // Owned before the outcome is checked: a failed open usually leaves a handle too, which holds
    // the message and must be closed.
    connection_.reset(connection);
    if (outcome != SQLITE_OK) fail(connection);
    sqlite3_busy_timeout(connection, lockWaitMilliseconds);
    run(connection, "PRAGMA journal_mode = WAL");
    run(connection, "CREATE TABLE IF NOT EXISTS records (profile TEXT PRIMARY KEY, record TEXT NOT NULL)");
}

void RecordDatabase::file(std::string_view profileId, std::string_view record) {
    // Held until the statement has run, so that an error message read from the connection belongs
    // to this call.
    const std::scoped_lock lock(mutex_);
    run(connection_.get(), "INSERT OR REPLACE INTO records VALUES (?, ?)", {profileId, record});
}

std::optional<std::string> RecordDatabase::find(std::string_view profileId) {
    const std::scoped_lock lock(mutex_);
    return run(connection_.get(), "SELECT record FROM records WHERE profile = ?", {profileId});
}

}  // namespace velmora::server
