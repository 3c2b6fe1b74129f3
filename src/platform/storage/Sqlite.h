#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "platform/Owned.h"

namespace vialmix {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// Whether the file's content is at fault, and not the disk.
    bool meansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

/// A connection to a database file. Every failure throws a SqliteError, also when the path, or the
/// path of the database's log, holds a link: the library would write where it leads.
class Sqlite {
public:
    /// An inspected database reads its write-ahead log as a written one does, but leaves the log
    /// as it is on closing, so that a damaged one can be set aside as it was found. A frozen
    /// database is read without touching its folder.
    enum class Mode { ReadWrite, Inspected, Frozen };
    using Row = std::vector<std::string>;

    Sqlite(const std::string& path, Mode mode);

    /// The longest path of a database file that the library can open.
    static size_t longestPath();

    /// Runs one statement with the given texts for its "?" marks.
    std::vector<Row> run(const std::string& sql,
                         std::initializer_list<std::string_view> texts = {});

private:
    Owned<sqlite3, sqlite3_close> connection_;
};

} // namespace vialmix
