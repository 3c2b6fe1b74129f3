#pragma once

#include <string>

#include "platform/Preferences.h"
#include "platform/SaveFiles.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/StoreDatabase.h"

namespace vialmix {

/// All that the game keeps between launches: read from memory, written a frame at a time.
class Storage {
public:
    Storage(const std::string& folder, Notices& notices);

    Preferences& plain() { return plain_; }
    Preferences& secret() { return secret_; }
    SaveFiles& saveFiles() { return saveFiles_; }

    /// Hands what changed since the last commit to the writer, as one batch.
    void commit();
    bool flush() { return writer_.flush(); }

private:
    Preferences plain_;
    Preferences secret_;
    SaveFiles saveFiles_;
    StoreDatabase database_;
    DiskWriter writer_;
};

} // namespace vialmix
