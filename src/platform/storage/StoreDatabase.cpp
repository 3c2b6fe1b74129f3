#include "platform/storage/StoreDatabase.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/storage/Sqlite.h"
#include "platform/storage/WriteAheadLog.h"

namespace vialmix {

namespace {

constexpr const char* kKeyContext = "";
constexpr const char* kDatabaseName = "preferences.db";
constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};
constexpr const char* kTables[] = {"plain", "secret"};
/// Most transactions of the game write one or two pages.
constexpr int kLogPagesBeforeCheckpoint = 4;

/// A value is bound to the key that it is stored under.
std::string valueContext(const std::string& key) {
    return key + '=';
}

std::string logPath(const std::string& database) {
    return database + "-wal";
}

/// Whether anything is at the path, a link that leads nowhere included.
bool isThere(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

[[noreturn]] void refuseUnreadable(const std::string& path, const FileRead& read) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", path, read.error.message()));
}

/// A file that is missing, no regular file (a link included) or too large is damaged. One that the
/// system will not hand over says nothing of what it holds, and stops the game with everything
/// kept.
bool isDamaged(const FileRead& read, const std::string& path,
               const std::function<bool(std::string_view)>& isBad) {
    if (!isRegularFileItself(path)) {
        return true;
    }
    if (read.outcome == FileRead::Outcome::Unreadable) {
        refuseUnreadable(path, read);
    }
    return !read || isBad(read.content);
}

/// The library takes a file cut shorter than a page for a new database.
bool isNoDatabase(std::string_view content) {
    return !content.starts_with(kDatabaseHeader);
}

void createTable(Sqlite& database, std::string_view table) {
    database.run(fmt::format(
        "CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID", table));
}

void writeTable(Sqlite& database, std::string_view table, const Changes& changes) {
    createTable(database, table);
    for (const auto& [key, value] : changes) {
        if (value) {
            database.run(fmt::format("REPLACE INTO {} VALUES (?, ?)", table), {key, *value});
        } else {
            database.run(fmt::format("DELETE FROM {} WHERE key = ?", table), {key});
        }
    }
}

/// The rows as they are stored, those of "secret" still sealed.
StoreChanges readRows(Sqlite& database) {
    if (database.run("PRAGMA integrity_check") != std::vector<Sqlite::Row>{{"ok"}}) {
        throw SqliteError(SQLITE_CORRUPT);
    }
    StoreChanges rows;
    if (database.run("SELECT name FROM sqlite_schema").empty()) {
        return rows;
    }
    for (const auto& row : database.run("SELECT key, value FROM plain")) {
        rows.plain[row[0]] = row[1];
    }
    for (const auto& row : database.run("SELECT key, value FROM secret")) {
        rows.secret[row[0]] = row[1];
    }
    return rows;
}

/// The library refuses a path that holds a link anywhere, and the folder may be reached through
/// one.
std::string linkFree(const std::string& folder) {
    std::error_code error;
    std::string resolved = std::filesystem::canonical(folder, error);
    return error ? folder : resolved;
}

} // namespace

StoreDatabase::StoreDatabase(const std::string& folder)
    : path_(linkFree(folder) + '/' + kDatabaseName), keyPath_(folder + "/preferences.key") {}

StoreDatabase::~StoreDatabase() = default;

size_t StoreDatabase::longestFolderPath() {
    // The journal's name, made by the library, must fit in the same limit.
    const size_t longestName = draftPath(kDatabaseName).size() + std::strlen("-journal");
    return Sqlite::longestPath() - longestName - 1;
}

LoadedStores StoreDatabase::load(Notices& notices) {
    // A key of another size is damaged, and is found so when the secret entries do not open.
    if (FileRead key = readWholeFile(keyPath_, StoreCipher::kKeyBytes);
        key && key.content.size() == StoreCipher::kKeyBytes) {
        cipher_.emplace(std::move(key.content));
    } else if (key.outcome == FileRead::Outcome::Unreadable) {
        refuseUnreadable(keyPath_, key);
    }
    bool damaged = finishSettingAside();
    LoadedStores loaded;
    if (!isThere(path_)) {
        // The library would apply a log left without its database to the next one made.
        if (isThere(logPath(path_))) {
            moveFilesAside();
            damaged = true;
        }
    } else if (const std::optional<StoreChanges> rows = readIfSound()) {
        loaded.entries.plain = rows->plain;
        if (std::optional<Changes> secret = opened(rows->secret)) {
            loaded.entries.secret = std::move(*secret);
        } else {
            loaded.plainUnwritten = !setAside(loaded.entries.plain);
            damaged = true;
        }
    } else {
        loaded.plainUnwritten = !setAside({});
        damaged = true;
    }
    if (damaged) {
        notices.alert(
            {Notice::Kind::ProgressDamaged},
            "Your saved progress was damaged. It was set aside, and the game starts afresh.");
    }
    return loaded;
}

void StoreDatabase::write(const StoreChanges& changes) {
    // The key must be on the disk before anything that it seals.
    const Changes secret = sealed(changes.secret);
    try {
        connect();
        database_->run("BEGIN IMMEDIATE");
        writeTable(*database_, "plain", changes.plain);
        writeTable(*database_, "secret", secret);
        database_->run("COMMIT");
    } catch (const SqliteError&) {
        // Closing rolls the transaction back, and the next write starts clean.
        database_.reset();
        throw;
    }
}

std::optional<StoreChanges> StoreDatabase::readIfSound() const {
    // The header tells a database; the library reads the rest as it needs it.
    const std::string log = logPath(path_);
    if (isDamaged(readFileStart(path_, kDatabaseHeader.size()), path_, isNoDatabase) ||
        (isThere(log) && isDamaged(readWholeFile(log, kLargestLog), log, writeAheadLogIsDamaged))) {
        logError(path_ + " or its write-ahead log is no database");
        return std::nullopt;
    }
    try {
        return inspect();
    } catch (const SqliteError& error) {
        logError(fmt::format("{}: {}", path_, error.what()));
        if (error.meansDamage()) {
            return std::nullopt;
        }
    }
    // On a read-only disk the write-ahead log cannot be made, but the entries can still be read.
    try {
        Sqlite frozen(path_, Sqlite::Mode::Frozen);
        return readRows(frozen);
    } catch (const SqliteError& error) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path_, error.what()));
    }
}

StoreChanges StoreDatabase::inspect() const {
    /// Reading makes an empty log where there was none, which is no part of what was found.
    struct LogThatReadingMakes {
        std::string path;
        bool wasThere;

        ~LogThatReadingMakes() {
            std::error_code ignored;
            if (!wasThere) {
                std::filesystem::remove(path, ignored);
            }
        }
    } const log{logPath(path_), isThere(logPath(path_))};
    // Nothing is written before the files are known to be sound, so that damage is set aside
    // as it was found. The connection closes before the log goes.
    Sqlite inspected(path_, Sqlite::Mode::Inspected);
    // An exclusive lock needs no shared-memory file, which a full disk could not hold.
    inspected.run("PRAGMA locking_mode = EXCLUSIVE");
    return readRows(inspected);
}

std::optional<Changes> StoreDatabase::opened(const Changes& sealedRows) const {
    if (!cipher_) {
        return sealedRows.empty() ? std::optional<Changes>(Changes()) : std::nullopt;
    }
    Changes entries;
    for (const auto& [sealedKey, sealedValue] : sealedRows) {
        const auto key = cipher_->open(sealedKey, kKeyContext);
        const auto value = key ? cipher_->open(*sealedValue, valueContext(*key)) : std::nullopt;
        if (value) {
            entries[*key] = value;
        } else {
            logError("an entry of the encrypted store was tampered with; it reads as its default");
        }
    }
    // When not one entry opens, the key is not the one that sealed them, or every row is garbled:
    // the store as a whole is lost, not an entry of it.
    if (entries.empty() && !sealedRows.empty()) {
        return std::nullopt;
    }
    return entries;
}

bool StoreDatabase::setAside(const Changes& plain) {
    // The new database is whole before the old one goes, so that a kill between the renames
    // leaves the draft to finish them with, and never the database without its log.
    bool drafted = true;
    try {
        draft(plain);
    } catch (const SqliteError& error) {
        logError(fmt::format("{}: {}", draftPath(path_), error.what()));
        removeDraft();
        drafted = false;
    }
    moveFilesAside();
    if (drafted) {
        if (const auto error = moveFile(draftPath(path_), path_)) {
            throw std::system_error(error);
        }
    }
    return drafted;
}

bool StoreDatabase::finishSettingAside() {
    const std::string draft = draftPath(path_);
    const FileRead header = isRegularFileItself(draft)
                                ? readFileStart(draft, kDatabaseHeader.size())
                                : FileRead{.outcome = FileRead::Outcome::NotAFile};
    if (!header || isNoDatabase(header.content) || isThere(draft + "-journal")) {
        return false;
    }
    // Told when what it replaces is still in place; the launch that moved that has told.
    const bool told = isThere(path_) || isThere(logPath(path_));
    moveFilesAside();
    if (const auto error = moveFile(draft, path_)) {
        throw std::system_error(error);
    }
    return told;
}

void StoreDatabase::moveFilesAside() {
    // Together, so that the key that was set aside is found beside what it sealed.
    for (const std::string& path : {logPath(path_), path_, keyPath_}) {
        if (isThere(path) && !moveAside(path)) {
            throw std::runtime_error(fmt::format("{} is damaged and cannot be moved aside", path));
        }
    }
    cipher_.reset();
}

void StoreDatabase::connect() {
    if (database_) {
        return;
    }
    if (!isThere(path_)) {
        create();
    }
    database_ = std::make_unique<Sqlite>(path_, Sqlite::Mode::ReadWrite);
    // An exclusive lock needs no shared-memory file, which a full disk could not hold.
    database_->run("PRAGMA locking_mode = EXCLUSIVE");
    database_->run("PRAGMA journal_mode = WAL");
    database_->run("PRAGMA synchronous = FULL");
    // The log is copied into the database once it holds a few pages, and cut back to what it
    // holds when it starts over, so that it never takes much more room than one transaction: on
    // a nearly full disk, a log left to grow fails writes that the database has room for.
    database_->run(fmt::format("PRAGMA wal_autocheckpoint = {}", kLogPagesBeforeCheckpoint));
    database_->run("PRAGMA journal_size_limit = 0");
}

void StoreDatabase::create() const {
    // Made whole under another name, so that a kill never leaves a database file that is empty or
    // cut short: such a file is always damage.
    draft({});
    if (const auto error = moveFile(draftPath(path_), path_)) {
        throw std::system_error(error);
    }
}

void StoreDatabase::draft(const Changes& plain) const {
    removeDraft();
    Sqlite database(draftPath(path_), Sqlite::Mode::ReadWrite);
    // One transaction: the draft is whole once it has a header and no journal.
    database.run("BEGIN");
    for (const char* table : kTables) {
        createTable(database, table);
    }
    writeTable(database, "plain", plain);
    database.run("COMMIT");
}

void StoreDatabase::removeDraft() const {
    for (const char* leftover : {"", "-journal", "-wal"}) {
        std::error_code ignored;
        std::filesystem::remove(draftPath(path_) + leftover, ignored);
    }
}

Changes StoreDatabase::sealed(const Changes& changes) {
    if (!cipher_ && !changes.empty()) {
        if (fileExists(keyPath_) && !moveAside(keyPath_)) {
            throw std::runtime_error("a damaged key is in the way");
        }
        std::string key = StoreCipher::makeKey();
        if (const auto error = replaceFile(keyPath_, key, FileAccess::OwnerOnly)) {
            throw std::system_error(error);
        }
        cipher_.emplace(std::move(key));
    }
    Changes result;
    for (const auto& [key, value] : changes) {
        result[cipher_->seal(key, kKeyContext)] =
            value ? std::optional(cipher_->seal(*value, valueContext(key))) : std::nullopt;
    }
    return result;
}

} // namespace vialmix
