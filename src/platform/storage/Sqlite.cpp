/*
 * Opens SQLite databases and runs single statements on them, turning failure codes into
 * exceptions. Connections and statements have owners, so they are released even when a later step
 * throws.
 */
#include "platform/storage/Sqlite.h"

#include "platform/Http.h"

namespace vialmix {

namespace {

void check(int code) {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw SqliteError(code);
    }
}

Sqlite::Row readRow(sqlite3_stmt* statement) {
    Sqlite::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // A NULL column gives a null pointer and reads as an empty string. The length comes from
        // the library, so text with zero bytes inside stays whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Sqlite::Sqlite(const std::string& path, Mode mode) {
    const bool frozen = mode == Mode::Frozen;
    // Only a URI can carry the immutable option; the path is encoded so that a "?" in it does not
    // start the options.
    const std::string name = frozen ? "file:" + urlEncode(path) + "?immutable=1" : path;
    const int flags = frozen ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                             : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int code =
        sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and that one must be closed too.
    connection_.reset(connection);
    check(code);
    if (mode == Mode::Inspected) {
        check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    }
}

size_t Sqlite::longestPath() {
    return static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
}

std::vector<Sqlite::Row> Sqlite::run(const std::string& sql,
                                     std::initializer_list<std::string_view> texts) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
    int mark = 0;
    // SQLite counts marks from 1, hence the increment first. SQLITE_STATIC makes no copy, so the
    // texts must outlive the statement, which ends with this call.
    for (const std::string_view text : texts) {
        check(sqlite3_bind_text(statement, ++mark, text.data(), static_cast<int>(text.size()),
                                SQLITE_STATIC));
    }
    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(readRow(statement));
    }
    check(code);
    return rows;
}

} // namespace vialmix
