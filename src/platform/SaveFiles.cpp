#include "platform/SaveFiles.h"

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

SaveFiles::SaveFiles(std::string folder, Notices& notices)
    : folder_(std::move(folder)), notices_(notices) {}

bool SaveFiles::load(const std::string& name, const std::function<void(const Json&)>& read) {
    File& file = fileOf(name);
    if (!file.content) {
        return false;
    }
    try {
        const Json whole = parseJsonText(*file.content);
        if (whole.is_discarded()) {
            throw std::runtime_error("the file is not JSON");
        }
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
    std::string content = Json{{name, record}}.dump(kIndent) + '\n';
    File& file = fileOf(name);
    file.changed = file.changed || file.content != content;
    file.content = std::move(content);
    file.kind = kind;
}

void SaveFiles::remove(const std::string& name) {
    File& file = fileOf(name);
    file.content.reset();
    file.changed = true;
}

WriteBatch SaveFiles::takeChanges() {
    WriteBatch batch;
    for (auto& [name, file] : files_) {
        if (std::exchange(file.changed, false) && !file.stuck) {
            (file.kind == Kind::Wallet ? batch.walletFiles : batch.files)[pathOf(name)] =
                file.content;
        }
    }
    return batch;
}

SaveFiles::File& SaveFiles::fileOf(const std::string& name) {
    const auto [entry, isNew] = files_.try_emplace(name);
    if (isNew && fileExists(pathOf(name))) {
        // A file that cannot be read counts as damaged, not as missing.
        entry->second.content = readFile(pathOf(name)).value_or("");
    }
    return entry->second;
}

void SaveFiles::setAside(const std::string& name, File& file) {
    file.content.reset();
    file.stuck = !moveAside(pathOf(name));
    notices_.alert({Notice::Kind::SaveFileDamaged, fileName(name)},
                   fmt::format("The save file {} was damaged. It was {}, and starts afresh.",
                               fileName(name), file.stuck ? "left as it is" : "set aside"));
}

} // namespace vialmix
