#include "core/services/promotion/PushCache.h"

#include <filesystem>
#include <future>

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vialmix::pushCache {
namespace {

std::optional<std::uintmax_t> templateLength(const std::string& package) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(templatePath(package), error);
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

bool isCurrent(const PushItem& item) {
    const auto length = templateLength(item.packageName);
    return length && static_cast<double>(*length) == item.assetSize;
}

Sprite readTemplate(const std::string& bytes) {
    const auto size = Bitmap::pngSize(bytes);
    const bool fits = size && size->width <= kMaxTemplateSide && size->height <= kMaxTemplateSide;
    return fits ? Sprite::fromPng(bytes) : Sprite();
}

Sprite loadTemplate(const std::string& package) {
    const auto length = templateLength(package);
    if (!length || *length > kMaxTemplateBytes) {
        return {};
    }
    return readTemplate(readFile(templatePath(package)).value_or(""));
}

Routine write(std::string path, std::string content, bool& written) {
    std::future<std::error_code> outcome =
        std::async(std::launch::async, [&path, &content] { return replaceFile(path, content); });
    // A virtual clock would run far ahead of the disk, and by a different amount each time.
    while (!wallClock().isVirtual() &&
           outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_await nextFrame();
    }
    const std::error_code error = outcome.get();
    if (error) {
        logError("File Write error:" + error.message());
    }
    written = !error;
}

} // namespace vialmix::pushCache
