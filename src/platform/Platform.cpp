#include "platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/Clock.h"
#include "platform/LogFile.h"
#include "platform/PerLaunch.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace vialmix {

namespace {

std::string makeDataDir(const std::string& path) {
    std::filesystem::create_directories(path);
    return path;
}

std::optional<double> virtualStart(const PlatformOptions& options) {
    if (options.headless && !options.startTime) {
        return Clock().now();
    }
    return options.startTime;
}

} // namespace

struct Platform::Services {
    Services(Platform& owner, const PlatformOptions& options)
        : owner(owner),
          headless(options.headless),
          settings(assetFolder() + "/settings.json", options.overrides),
          resources(options.resourcesDir),
          clock(virtualStart(options)),
          random(options.seed ? *options.seed : std::random_device()()),
          dataDir(makeDataDir(options.dataDir)),
          log(dataDir + "/vialmix.log", clock, options.echoLog) {}

    Platform& owner;
    bool headless;
    Settings settings;
    Resources resources;
    Clock clock;
    Random random;
    std::string dataDir;
    LogFile log;
    Preferences plain;
    Preferences secret;
    std::mutex answersMutex;
    std::vector<std::function<void()>> answers;
    std::vector<std::string> notices;
};

namespace {

Platform::Services* liveServices = nullptr;
int launches = 0;

Platform::Services& live() {
    if (!liveServices) {
        throw std::logic_error("a platform service was used while no Platform is alive");
    }
    return *liveServices;
}

} // namespace

Platform::Platform(PlatformOptions options) {
    if (liveServices) {
        throw std::logic_error("only one Platform may be alive at a time");
    }
    services_ = std::make_unique<Services>(*this, options);
    liveServices = services_.get();
    ++launches;
}

Platform::~Platform() {
    commit();
    liveServices = nullptr;
}

void Platform::beginFrame() {
    std::unique_lock lock(services_->answersMutex);
    const auto answers = std::exchange(services_->answers, {});
    lock.unlock();
    for (const auto& answer : answers) {
        answer();
    }
}

void Platform::post(std::function<void()> answer) {
    const std::scoped_lock lock(services_->answersMutex);
    services_->answers.push_back(std::move(answer));
}

void Platform::commit() {
    services_->plain.takeChanges();
    services_->secret.takeChanges();
}

void Platform::notify(std::string notice) {
    services_->notices.push_back(std::move(notice));
}

std::vector<std::string> Platform::takeNotices() {
    return std::exchange(services_->notices, {});
}

const std::string& Platform::dataDir() const {
    return services_->dataDir;
}

bool Platform::headless() const {
    return services_->headless;
}

int launchNumber() {
    return launches;
}
Platform& platform() {
    return live().owner;
}
Settings& settings() {
    return live().settings;
}
Resources& resources() {
    return live().resources;
}
Clock& wallClock() {
    return live().clock;
}
Random& chance() {
    return live().random;
}
Preferences& plainStore() {
    return live().plain;
}
Preferences& secretStore() {
    return live().secret;
}

} // namespace vialmix
