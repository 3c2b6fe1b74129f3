#include "core/services/promotion/PushCache.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/scene/OffFrame.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vialmix::pushCache {
namespace {

std::optional<std::uintmax_t> lengthOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(length);
}

std::string templateFolder() {
    return platform().dataDir() + "/PushAsset";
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
    return std::filesystem::create_directories(templateFolder(), ignored);
}

Template TemplateFile::read() const {
    return loadTemplate(path);
}

bool isCurrent(const PushItem& item) {
    const auto length = lengthOf(templatePath(item.packageName));
    return length && static_cast<double>(*length) == item.assetSize;
}

Template readTemplate(std::string_view bytes) {
    Template read;
    read.picture = Sprite::fromPng(bytes, kMaxTemplateSide, &read.whyNot, kKeptTemplateSide);
    return read;
}

Template loadTemplate(const std::string& path) {
    const auto length = lengthOf(path);
    if (!length) {
        return {};
    }
    if (*length > kMaxTemplateBytes) {
        return {Sprite(), fmt::format("{} bytes, more than {}", *length, kMaxTemplateBytes)};
    }
    const std::optional<std::string> bytes = readFile(path);
    return bytes ? readTemplate(*bytes) : Template{Sprite(), "the file cannot be read"};
}

void discardTemplate(const std::string& package) {
    std::error_code error;
    std::filesystem::remove(templatePath(package), error);
    if (error) {
        logError("Cannot remove " + templatePath(package) + ": " + error.message());
    }
}

void keepOnlyTemplatesOf(const PushConfig& config) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(templateFolder(), error)) {
        const std::string name = entry.path().filename();
        if (!config.names(name) && !entry.is_directory(error)) {
            std::filesystem::remove(entry.path(), error);
            logInfo("Removed the picture of an app that is no longer promoted: " + name);
        }
    }
}

Routine write(std::string path, std::string content, bool& written) {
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

} // namespace vialmix::pushCache
