#include "core/services/promotion/PushLoader.h"

#include <fmt/core.h>

#include "core/services/promotion/AndroidUtil.h"
#include "core/services/promotion/FlurryReport.h"
#include "core/services/promotion/PushCache.h"
#include "core/services/promotion/WebRequestUtil.h"
#include "engine/scene/OffFrame.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"

namespace vialmix {
namespace {

constexpr float kConfigTimeOut = 4;
constexpr float kDownloadTimeOut = 8;

/// Stored under the package name, and kept for good, so that an app that leaves the list and
/// comes back is neither shown again once installed nor reported twice.
enum InstallState { kNotInstalled = 1, kInstalled = 2 };

const char* asText(bool outcome) {
    return outcome ? "True" : "False";
}

Routine fetch(WebRequest& request, float timeOut, bool& succeeded) {
    return WebRequestUtil::DoServerRequest(
        request, [&succeeded](bool outcome) { succeeded = outcome; }, timeOut);
}

/// Updates the stored state. An app that was once seen installed counts as installed for good. A
/// name that could be one of the game's own keys is looked up each time and stores nothing.
bool checkInstalled(const std::string& package) {
    if (!canKeyAnInstallState(package)) {
        return AndroidUtil::IsPackageInstalled(package);
    }
    if (!plainStore().has(package)) {
        plainStore().setInt(package,
                            AndroidUtil::IsPackageInstalled(package) ? kInstalled : kNotInstalled);
    } else if (plainStore().getInt(package) == kNotInstalled &&
               AndroidUtil::IsPackageInstalled(package)) {
        plainStore().setInt(package, kInstalled);
        FlurryReport::PushStateReport(FlurryReport::kInstalled, package);
    }
    return plainStore().getInt(package) == kInstalled;
}

/// Every app that a configuration has named has an install state, from before its download.
bool wasListed(const std::string& package) {
    return plainStore().has(package);
}

/// Logs why a picture that was there cannot be shown; true when it was there.
bool refuse(const std::string& package, const pushCache::Template& read, std::string_view which) {
    if (read.picture || read.whyNot.empty()) {
        return false;
    }
    logError(fmt::format("『PushManager』Refused the {} picture of {}: {}", which, package,
                         read.whyNot));
    return true;
}

} // namespace

PushLoader::PushLoader(std::string server) {
    if (server.ends_with('/')) {
        server.pop_back();
    }
    serverURL = server + "/Loomhall/CrossPromote_Marl6/";
    configURL = serverURL + "PushConfig";
}

Routine PushLoader::LoadConfig() {
    WebRequest request{configURL, pushCache::kMaxConfigBytes};
    bool fromServer = false;
    co_await fetch(request, kConfigTimeOut, fromServer);
    const std::string text = fromServer ? request.body : storedConfigText();
    logInfo(fmt::format("『PushManager』Json pull State:{}", asText(fromServer)));
    if (!fromServer) {
        logWarning(fmt::format("『PushManager』{}: {}", configURL, request.error));
    }

    std::optional<PushConfig> config = PushConfig::parse(text);
    if (!config) {
        logWarning(fromServer     ? "『PushManager』The fetched text is no configuration"
                   : text.empty() ? "『PushManager』No configuration is stored"
                                  : "『PushManager』The stored text is no configuration");
        if (text.empty()) {
            pushConfig.reset();
        }
        co_return;
    }
    if (fromServer) {
        bool cached = false;
        co_await pushCache::write(pushCache::configPath(), text, cached);
    }
    pushConfig = std::move(config);
    isAllAssetLoad = fromServer;
    if (eliminateSelf) {
        std::erase_if(pushConfig->PushList,
                      [this](const PushItem& item) { return item.packageName == appPackageName; });
    }
    std::erase_if(assetDic, [this](const auto& entry) { return !pushConfig->names(entry.first); });
    AfterLoadConfig();
    startRoutine(fromServer ? DownLoadAssetBundle() : LoadAsset());
}

std::string PushLoader::storedConfigText() const {
    // A cached configuration larger than any download is not the one that was cached.
    const std::optional<std::string> cached =
        readFile(pushCache::configPath(), pushCache::kMaxConfigBytes);
    return cached ? *cached : resources().text(resourceURL).value_or("");
}

void PushLoader::AfterLoadConfig() {
    configLoaded.emit();
    InstallCheck();
}

void PushLoader::InstallCheck() {
    InstalledList.clear();
    for (const PushItem& item : pushConfig->PushList) {
        const bool staysAnyway = pushConfig->PushMode_Install || item.PushMode_Install;
        if (checkInstalled(item.packageName) && !staysAnyway) {
            InstalledList.push_back(item.packageName);
        }
    }
    pushCount = static_cast<int>(pushConfig->PushList.size() - InstalledList.size());
}

Routine PushLoader::DownLoadAssetBundle() {
    if (pushCache::makeTemplateFolder()) {
        logInfo("Create Directory");
    }
    logInfo("Start DownLoad Asset");
    if (pushCache::canUseTemplateFolder()) {
        for (const PushItem& item : pushConfig->PushList) {
            if (isPlainFileName(item.packageName) && !pushCache::isCurrent(item)) {
                co_await download(item.packageName);
            }
        }
        pushCache::keepOnlyTemplatesOf(*pushConfig, wasListed);
    } else {
        isAllAssetLoad = false;
    }
    startRoutine(LoadAsset());
}

Routine PushLoader::download(std::string package) {
    // Encoded, whatever the name holds stays the name of one file on the server.
    WebRequest request{serverURL + urlEncode(package), pushCache::kMaxTemplateBytes};
    const std::string path = pushCache::templatePath(package);
    logInfo(request.url);
    bool received = false;
    co_await fetch(request, kDownloadTimeOut, received);
    if (!received) {
        logWarning(fmt::format("『PushManager』{}: {}", request.url, request.error));
    }

    // Decoded away from the frames, only to check that the bytes are a picture: a cell reads it
    // again from the cache when it comes into sight.
    pushCache::Template downloaded;
    if (received) {
        auto decode = [bytes = request.body] { return pushCache::readTemplate(bytes); };
        co_await offFrame(std::move(decode), downloaded);
        refuse(package, downloaded, "downloaded");
    }
    bool stored = false;
    if (downloaded.picture) {
        co_await pushCache::writeTemplate(package, request.body, stored);
    }
    if (stored) {
        assetDic.emplace(package, pushCache::TemplateFile{path});
    }
    isAllAssetLoad = isAllAssetLoad && stored;
    logInfo(fmt::format("DownLoad {}:{}", asText(stored), path));
}

Routine PushLoader::LoadAsset() {
    for (const PushItem& item : pushConfig->PushList) {
        const std::string& package = item.packageName;
        if (!isPlainFileName(package) || assetDic.contains(package)) {
            continue;
        }
        // The path is found here: the data folder belongs to the frame's thread.
        const pushCache::TemplateFile file{pushCache::templatePath(package)};
        pushCache::Template cached;
        auto load = [file] { return file.read(); };
        co_await offFrame(std::move(load), cached);
        if (cached.picture) {
            assetDic.emplace(package, file);
            logInfo("LoadAsset:" + package);
        } else if (refuse(package, cached, "cached")) {
            pushCache::discardTemplate(package);
        }
    }
    isLoadOver = true;
    if (!isAllAssetLoad) {
        startRoutine(ContinueDownload());
    }
}

Routine PushLoader::ContinueDownload() {
    if (DownLoadTimes-- < 0) {
        co_return;
    }
    co_await seconds(static_cast<float>(Interval));
    startRoutine(LoadConfig());
}

} // namespace vialmix
