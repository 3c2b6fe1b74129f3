#include "platform/storage/StoreDatabase.h"

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/storage/Sqlite.h"

namespace vialmix {

namespace {

constexpr const char* kKeyContext = "";

/// A value is bound to the key that it is stored under.
std::string valueContext(const std::string& key) {
    return key + '=';
}

void writeTable(Sqlite& database, std::string_view table, const Changes& changes) {
    database.run(fmt::format(
        "CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID", table));
    for (const auto& [key, value] : changes) {
        if (value) {
            database.run(fmt::format("REPLACE INTO {} VALUES (?, ?)", table), {key, *value});
        } else {
            database.run(fmt::format("DELETE FROM {} WHERE key = ?", table), {key});
        }
    }
}

} // namespace

StoreDatabase::StoreDatabase(const std::string& folder)
    : path_(folder + "/preferences.db"), keyPath_(folder + "/preferences.key") {}

StoreDatabase::~StoreDatabase() = default;

StoreChanges StoreDatabase::load(Notices& notices) {
    if (auto key = readFile(keyPath_); key && key->size() == StoreCipher::kKeyBytes) {
        cipher_.emplace(std::move(*key));
    }
    if (!fileExists(path_)) {
        return {};
    }
    if (auto entries = readIfSound()) {
        return std::move(*entries);
    }
    moveFilesAside();
    notices.alert({Notice::Kind::ProgressDamaged},
                  "Your saved progress was damaged. It was set aside, and the game starts afresh.");
    return {};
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

std::optional<StoreChanges> StoreDatabase::readIfSound() {
    try {
        connect();
        return read(*database_);
    } catch (const SqliteError& error) {
        database_.reset();
        logError(fmt::format("{}: {}", path_, error.what()));
        if (error.meansDamage()) {
            return std::nullopt;
        }
    }
    // On a read-only disk the write-ahead log cannot be made, but the entries can still be read.
    try {
        Sqlite frozen(path_, Sqlite::Mode::Frozen);
        return read(frozen);
    } catch (const SqliteError& error) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", path_, error.what()));
    }
}

StoreChanges StoreDatabase::read(Sqlite& database) const {
    if (database.run("PRAGMA integrity_check") != std::vector<Sqlite::Row>{{"ok"}}) {
        throw SqliteError(SQLITE_CORRUPT);
    }
    StoreChanges entries;
    if (database.run("SELECT name FROM sqlite_schema").empty()) {
        return entries;
    }
    for (const auto& row : database.run("SELECT key, value FROM plain")) {
        entries.plain[row[0]] = row[1];
    }
    const auto secretRows = database.run("SELECT key, value FROM secret");
    if (!secretRows.empty() && !cipher_) {
        throw SqliteError(SQLITE_NOTADB);
    }
    for (const auto& row : secretRows) {
        const auto key = cipher_->open(row[0], kKeyContext);
        const auto value = key ? cipher_->open(row[1], valueContext(*key)) : std::nullopt;
        if (value) {
            entries.secret[*key] = value;
        } else {
            logError("an entry of the encrypted store was tampered with; it reads as its default");
        }
    }
    return entries;
}

void StoreDatabase::moveFilesAside() {
    for (const std::string& path : {path_ + "-wal", path_}) {
        if (fileExists(path) && !moveAside(path)) {
            throw std::runtime_error(fmt::format("{} is damaged and cannot be moved aside", path));
        }
    }
}

void StoreDatabase::connect() {
    if (database_) {
        return;
    }
    database_ = std::make_unique<Sqlite>(path_, Sqlite::Mode::ReadWrite);
    // An exclusive lock needs no shared-memory file, which a full disk could not hold.
    database_->run("PRAGMA locking_mode = EXCLUSIVE");
    database_->run("PRAGMA journal_mode = WAL");
    database_->run("PRAGMA synchronous = FULL");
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
