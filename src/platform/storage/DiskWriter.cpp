/*
 * Gathers submitted batches in memory and writes them on a separate thread. Submitting merges into
 * the queue under the mutex; the thread moves the queue into `unwritten_` and writes with the
 * mutex released, so submitting does not wait for the disk. What fails stays in `unwritten_` for
 * the next pass. One condition variable serves both sides: it wakes the thread for work and flush
 * for its end.
 */
#include "platform/storage/DiskWriter.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Notices.h"
#include "platform/storage/StoreDatabase.h"

namespace vialmix {

namespace {

void mergeInto(Changes& older, Changes newer) {
    // merge moves over only the keys that `newer` lacks, so the newer value wins: {a:1, b:2} with
    // a newer {b:3} becomes {a:1, b:3}.
    newer.merge(older);
    older = std::move(newer);
}

void mergeInto(WriteBatch& older, WriteBatch newer) {
    mergeInto(older.files, std::move(newer.files));
    mergeInto(older.stores.plain, std::move(newer.stores.plain));
    mergeInto(older.stores.secret, std::move(newer.stores.secret));
    mergeInto(older.walletFiles, std::move(newer.walletFiles));
}

/// Takes each file off the list once it is written, and throws at the first that is not.
void writeFiles(Changes& files) {
    for (auto file = files.begin(); file != files.end(); file = files.erase(file)) {
        const auto& [path, content] = *file;
        std::error_code error;
        if (content) {
            error = replaceFile(path, *content);
        } else {
            // Removing a file that is already gone sets no error, so it counts as done.
            std::filesystem::remove(path, error);
        }
        if (error) {
            throw std::system_error(error);
        }
    }
}

} // namespace

// `thread_` is declared last, so the other members exist before run starts to use them.
DiskWriter::DiskWriter(StoreDatabase& database, Notices& notices)
    : database_(database), notices_(notices), thread_(&DiskWriter::run, this) {}

DiskWriter::~DiskWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DiskWriter::submit(WriteBatch batch) {
    if (batch.empty()) {
        return;
    }
    const std::scoped_lock lock(mutex_);
    mergeInto(queued_, std::move(batch));
    changed_.notify_all();
}

bool DiskWriter::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.empty() && !writing_; });
    // Reading the thread's own batch is allowed here, because the lock is held and `writing_` is
    // false.
    return unwritten_.empty();
}

void DiskWriter::run() {
    std::unique_lock lock(mutex_);
    for (bool last = false; !last;) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // Read before the write, so that stopping still brings one full pass, even with an empty
        // queue.
        last = stopping_;
        mergeInto(unwritten_, std::exchange(queued_, {}));
        // Raised under the lock that emptied the queue, or flush could take a write in progress
        // for a finished one.
        writing_ = true;
        lock.unlock();
        write();
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void DiskWriter::write() {
    try {
        // A throw skips the steps below it, so the wallet's files wait until the stores are
        // written.
        writeFiles(unwritten_.files);
        if (!unwritten_.stores.empty()) {
            database_.write(unwritten_.stores);
            unwritten_.stores = {};
        }
        writeFiles(unwritten_.walletFiles);
    } catch (const std::exception& error) {
        if (!std::exchange(playerWasTold_, true)) {
            notices_.alert(
                {Notice::Kind::CannotSave},
                fmt::format("Your progress cannot be saved ({}). What was saved before is kept.",
                            error.what()));
        }
    }
}

} // namespace vialmix
