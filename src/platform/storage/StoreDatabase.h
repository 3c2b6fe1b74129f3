#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/Changes.h"
#include "platform/storage/StoreCipher.h"

namespace vialmix {

class Notices;
class Sqlite;

/// What the stores held when the game started.
struct LoadedStores {
    StoreChanges entries;
    /// The files were set aside, and the plain entries, which need no key, could not be written
    /// to the new database with them: they still have to be.
    bool plainUnwritten = false;
};

/// Both preference stores on the disk: the tables "plain" and "secret" of preferences.db, and the
/// install's random key in preferences.key. Neither file is made before the first write.
class StoreDatabase {
public:
    /// The library's write-ahead log grows little past a thousand pages of 4 KiB before a
    /// checkpoint starts it over; a larger one is not the game's, and is damaged.
    static constexpr size_t kLargestLog = 32 * 1024 * 1024;

    explicit StoreDatabase(const std::string& folder);
    ~StoreDatabase();

    /// The longest folder path that the files fit in.
    static size_t longestFolderPath();

    /// Every entry. A damaged database, or one whose encrypted entries do not open with the key,
    /// is moved aside with its log and key, with a notice, and replaced by one that holds the
    /// plain entries; a log without its database is moved aside too. A set-aside that a kill cut
    /// short is finished. Throws std::runtime_error when a file is there but the system will not
    /// hand it over (its mode, a read error), which is no damage, and when a database cannot be
    /// read for any other reason.
    LoadedStores load(Notices& notices);

    /// One transaction. Throws std::runtime_error, and changes nothing, when the disk refuses it.
    void write(const StoreChanges& changes);

private:
    std::optional<StoreChanges> readIfSound() const;
    StoreChanges inspect() const;
    std::optional<Changes> opened(const Changes& sealedRows) const;
    /// False when the new database could not be made, and the plain entries are not in it.
    bool setAside(const Changes& plain);
    /// Whether the player must be told of a set-aside that a kill cut short.
    bool finishSettingAside();
    void moveFilesAside();
    void connect();
    void create() const;
    void draft(const Changes& plain) const;
    void removeDraft() const;
    Changes sealed(const Changes& changes);

    std::string path_;
    std::string keyPath_;
    std::optional<StoreCipher> cipher_;
    std::unique_ptr<Sqlite> database_;
};

} // namespace vialmix
