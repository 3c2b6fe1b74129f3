#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/storage/Changes.h"
#include "platform/storage/StoreCipher.h"

namespace vialmix {

class Notices;
class Sqlite;

/// Both preference stores on the disk: the tables "plain" and "secret" of preferences.db, and the
/// install's random key in preferences.key. Neither file is made before the first write.
class StoreDatabase {
public:
    explicit StoreDatabase(const std::string& folder);
    ~StoreDatabase();

    /// Every entry. A damaged database is moved aside, with a notice, and reads as empty. Throws
    /// std::runtime_error when a database cannot be read for any other reason.
    StoreChanges load(Notices& notices);

    /// One transaction. Throws std::runtime_error, and changes nothing, when the disk refuses it.
    void write(const StoreChanges& changes);

private:
    std::optional<StoreChanges> readIfSound();
    StoreChanges read(Sqlite& database) const;
    void moveFilesAside();
    void connect();
    Changes sealed(const Changes& changes);

    std::string path_;
    std::string keyPath_;
    std::optional<StoreCipher> cipher_;
    std::unique_ptr<Sqlite> database_;
};

} // namespace vialmix
