/*
 * Keeps the promotion configuration and one picture for each package in the data folder, and
 * checks what it reads back. Fetched bytes pass through `readTemplate`; cached ones pass through
 * `loadTemplate`, which checks the file and its length first and then decodes in the same way.
 * Writes go through `write`, which replaces the file off the frame and reports through a flag. The
 * path functions ask the platform for the data folder, so they belong on the frame's thread.
 */
#include "core/services/promotion/PushCache.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/scene/OffFrame.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RealFolder.h"

namespace vialmix::pushCache {
namespace {

namespace fs = std::filesystem;

/// Of a regular file of a real folder; none for anything else, which the cache never wrote.
std::optional<std::uintmax_t> lengthOf(const std::string& path) {
    if (!isRealFolder(fs::path(path).parent_path()) || !isRegularFileItself(path)) {
        return std::nullopt;
    }
    // The file can vanish after the checks above, so a failure here also counts as no file.
    std::error_code error;
    const std::uintmax_t length = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(length);
}

std::string templateFolder() {
    return platform().dataDir() + "/PushAsset";
}

/// The package whose draft the name is; empty for a name that is no draft.
std::string draftOf(const std::string& name) {
    // With an empty name, `draftPath` leaves just the ending that marks a draft, so the ending is
    // not spelled out a second time here.
    static const std::string kDraftEnd = draftPath("");
    return name.ends_with(kDraftEnd) ? name.substr(0, name.size() - kDraftEnd.size()) : "";
}

} // namespace

std::string configPath() {
    return platform().dataDir() + "/PushConfig";
}

std::string templatePath(const std::string& package) {
    return templateFolder() + '/' + package;
}

bool makeTemplateFolder() {
    std::error_code ignored;
    // The error is dropped because `canUseTemplateFolder` judges the result afterwards.
    return fs::create_directories(templateFolder(), ignored);
}

bool canUseTemplateFolder() {
    if (isRealFolder(templateFolder())) {
        return true;
    }
    logError("『PushManager』" + templateFolder() +
             " is a link or no folder, so no picture is read, kept or removed there");
    return false;
}

Template TemplateFile::read() const {
    return loadTemplate(path);
}

bool isCurrent(const PushItem& item) {
    const auto length = lengthOf(templatePath(item.packageName));
    // Compared as doubles because the server's size is one: a file of 2048 bytes matches 2048 but
    // not 2048.5. A missing file is never current.
    return length && static_cast<double>(*length) == item.assetSize;
}

Template readTemplate(std::string_view bytes) {
    Template read;
    read.picture = Sprite::fromPng(bytes, kMaxTemplateSide, &read.whyNot, kKeptTemplateSide);
    return read;
}

Template loadTemplate(const std::string& path) {
    const auto length = lengthOf(path);
    // The reason stays empty here, which lets a caller tell an absent file from one that was
    // refused.
    if (!length) {
        return {};
    }
    // Checked before reading, so that an oversized file is not loaded into memory. Exactly 1048576
    // bytes still pass.
    if (*length > kMaxTemplateBytes) {
        return {Sprite(), fmt::format("{} bytes, more than {}", *length, kMaxTemplateBytes)};
    }
    const std::optional<std::string> bytes = readFile(path);
    return bytes ? readTemplate(*bytes) : Template{Sprite(), "the file cannot be read"};
}

void discardTemplate(const std::string& package) {
    if (const std::error_code error = removeRegularFile(templateFolder(), package)) {
        logError("Cannot remove " + templatePath(package) + ": " + error.message());
    }
}

void keepOnlyTemplatesOf(const PushConfig& config,
                         const std::function<bool(const std::string&)>& wasListed) {
    // A folder that cannot be listed counts as empty, so nothing is removed.
    const auto names = regularFilesIn(templateFolder()).value_or(std::vector<std::string>());
    for (const std::string& name : names) {
        // A draft is left only by a write that was cut short.
        const std::string draft = draftOf(name);
        // The removal stands last so that it runs only once both tests have passed; its `!` means
        // that there was no error. The configuration is asked for the full file name, so the draft
        // of an app that is still promoted goes too. Prune only while no template is being
        // written.
        if (!config.names(name) && wasListed(draft.empty() ? name : draft) &&
            !removeRegularFile(templateFolder(), name)) {
            logInfo("Removed the picture of an app that is no longer promoted: " + name);
        }
    }
}

Routine write(std::string path, std::string content, bool& written) {
    // The closure owns its path and bytes, since it runs away from the frame.
    auto replace = [path = std::move(path), content = std::move(content)] {
        return replaceFile(path, content);
    };
    std::error_code error;
    co_await offFrame(std::move(replace), error);
    if (error) {
        logError("File Write error:" + error.message());
    }
    written = !error;
}

Routine writeTemplate(const std::string& package, std::string content, bool& written) {
    // Set first, so that a write skipped because of the folder also reports false.
    written = false;
    if (canUseTemplateFolder()) {
        co_await write(templatePath(package), std::move(content), written);
    }
}

} // namespace vialmix::pushCache
