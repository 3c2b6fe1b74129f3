#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/storage/Changes.h"

namespace vialmix {

class Notices;
class StoreDatabase;

/// What one frame changed, in the order of writing. Prices are paid from the stores and from the
/// wallet's file, so wherever a crash falls, no price is on the disk without its goods.
struct WriteBatch {
    /// By path.
    Changes files;
    StoreChanges stores;
    /// By path.
    Changes walletFiles;

    bool empty() const { return files.empty() && stores.empty() && walletFiles.empty(); }
};

/// Writes batches on a thread of its own, so that no frame waits for the disk. When the disk
/// refuses, the player is told once, and the rest of the batch is tried again with the next one.
class DiskWriter {
public:
    DiskWriter(StoreDatabase& database, Notices& notices);
    /// Writes what is left, and gives what the disk refused a last try.
    ~DiskWriter();

    void submit(WriteBatch batch);
    /// Waits until every batch was written or refused. False while the disk refuses one.
    bool flush();

private:
    void run();
    void write();

    StoreDatabase& database_;
    Notices& notices_;

    std::mutex mutex_;
    std::condition_variable changed_;
    WriteBatch queued_;
    bool writing_ = false;
    bool stopping_ = false;

    // The thread's own while it is writing.
    WriteBatch unwritten_;
    bool playerWasTold_ = false;

    std::thread thread_;
};

} // namespace vialmix
