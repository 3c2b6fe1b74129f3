/*
 * Holds the text of each record in memory, filled by one pass over the folder at construction.
 * Loads parse that text, while saves and removals replace or clear it and mark the entry as
 * changed. takeChanges turns the marked entries into a batch keyed by path, for others to write.
 * The one thing done here to a file directly is to move a damaged one away, when a load finds it
 * out.
 */
#include "platform/SaveFiles.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/storage/DiskWriter.h"

namespace vialmix {

using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// An empty answer stands for no fault; load tests for that before it parses.
std::string faultOf(FileRead::Outcome outcome) {
    switch (outcome) {
    case FileRead::Outcome::NotAFile:
        return "it is no regular file";
    case FileRead::Outcome::TooLarge:
        return fmt::format("it holds more than the {} bytes of any record",
                           SaveFiles::kLargestRecord);
    default:
        return "";
    }
}

} // namespace

SaveFiles::SaveFiles(std::string folder, Notices& notices)
    : folder_(std::move(folder)), notices_(notices) {
    readAll();
}

// A record without content returns before the `try`, so it raises no notice. What `read` changed
// before it threw is not undone.
bool SaveFiles::load(const std::string& name, const std::function<void(const Json&)>& read) {
    File& file = fileOf(name);
    if (!file.content) {
        return false;
    }
    try {
        if (!file.fault.empty()) {
            throw std::runtime_error(file.fault);
        }
        const Json whole = parseJsonText(*file.content);
        if (whole.is_discarded()) {
            throw std::runtime_error("the file is not JSON");
        }
        // `at` throws when the top level is no object and when it lacks the name, so both cases
        // end in the catch below.
        if (!whole.at(name).is_object()) {
            throw std::runtime_error("the record is not an object");
        }
        read(whole.at(name));
        return true;
    } catch (const std::exception& error) {
        logError(fmt::format("{}: {}", pathOf(name), error.what()));
        setAside(name, file);
        return false;
    }
}

void SaveFiles::save(const std::string& name, const Json& record, Kind kind) {
    constexpr int kIndent = 2;
    // The inner braces make a key and its value: a record {"n": 1} named "X" becomes {"X": {"n":
    // 1}}, the shape that load looks into.
    std::string content = Json{{name, record}}.dump(kIndent) + '\n';
    File& file = fileOf(name);
    // Compared before the content is replaced. Saving the same text again asks for no write, but a
    // change that still waits for takeChanges stays marked.
    file.changed = file.changed || file.content != content;
    file.content = std::move(content);
    file.kind = kind;
}

void SaveFiles::remove(const std::string& name) {
    File& file = fileOf(name);
    // The entry stays in the map without content, so that takeChanges can pass the removal on; an
    // erased entry would leave no trace.
    file.content.reset();
    file.changed = true;
}

WriteBatch SaveFiles::takeChanges() {
    WriteBatch batch;
    for (auto& [name, file] : files_) {
        // The mark is cleared even for a stuck file, whose change is then left out of the batch.
        if (std::exchange(file.changed, false) && !file.stuck) {
            (file.kind == Kind::Wallet ? batch.walletFiles : batch.files)[pathOf(name)] =
                file.content;
        }
    }
    return batch;
}

void SaveFiles::readAll() {
    // All at the launch, so that a file that the system will not hand over (its mode, a read
    // error) stops the game before a record is taken for missing and written over. That is no
    // damage: once the file can be read again, the game goes on from it.
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string found = entry->path().filename();
        // A file named just ".es3" would give an empty record name, so it is passed over.
        if (found.size() <= kExtension.size() || !found.ends_with(kExtension)) {
            continue;
        }
        const std::string name = found.substr(0, found.size() - kExtension.size());
        FileRead read = readWholeFile(pathOf(name), kLargestRecord);
        if (read.outcome == FileRead::Outcome::Unreadable) {
            throw std::runtime_error(
                fmt::format("cannot read {}: {}", pathOf(name), read.error.message()));
        }
        if (read.outcome != FileRead::Outcome::Missing) {
            files_[name] = {.content = std::move(read.content), .fault = faultOf(read.outcome)};
        }
    }
    // Both opening the folder and stepping through it report here, so a folder that does not exist
    // throws too.
    if (error) {
        throw std::system_error(error, "cannot read the data folder " + folder_);
    }
}

SaveFiles::File& SaveFiles::fileOf(const std::string& name) {
    // A name that is new gets an entry without content, which load takes for no record. References
    // into a std::map stay valid while others are added.
    return files_[name];
}

void SaveFiles::setAside(const std::string& name, File& file) {
    file.content.reset();
    // Clearing the content sets no change mark, so it asks for no removal by itself. When the move
    // fails, `stuck` keeps takeChanges from writing over the file.
    file.stuck = !moveAside(pathOf(name));
    notices_.alert({Notice::Kind::SaveFileDamaged, fileName(name)},
                   fmt::format("The save file {} was damaged. It was {}, and starts afresh.",
                               fileName(name), file.stuck ? "left as it is" : "set aside"));
}

} // namespace vialmix
