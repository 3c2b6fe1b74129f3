/*
 * Fills the preference stores from the database at the start, and later bundles the changes of a
 * frame for the disk writer.
 */
#include "platform/storage/Storage.h"

#include "platform/Log.h"

namespace vialmix {

namespace {

void fill(Preferences& store, const Changes& entries) {
    for (const auto& [key, json] : entries) {
        if (!store.putJson(key, json.value())) {
            logError("the stored value of '" + key + "' cannot be read; it reads as its default");
        }
    }
    // Drops the changes that filling recorded, or the first commit would write the loaded values
    // back.
    store.takeChanges();
}

} // namespace

Storage::Storage(const std::string& folder, Notices& notices)
    : saveFiles_(folder, notices), database_(folder), writer_(database_, notices) {
    const LoadedStores loaded = database_.load(notices);
    fill(plain_, loaded.entries.plain);
    fill(secret_, loaded.entries.secret);
    if (loaded.plainUnwritten) {
        // What could still be read goes on in the new files.
        writer_.submit({.stores = {.plain = loaded.entries.plain}});
    }
}

void Storage::commit() {
    // Runs before the changes are taken, so that whatever the hook changes joins this batch.
    if (saveFiles_.beforeCommit) {
        saveFiles_.beforeCommit();
    }
    WriteBatch batch = saveFiles_.takeChanges();
    batch.stores = {plain_.takeChanges(), secret_.takeChanges()};
    writer_.submit(std::move(batch));
}

} // namespace vialmix
