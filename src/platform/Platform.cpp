/*
 * Builds one launch's services as one struct and lets free functions reach them through a single
 * pointer. That pointer is set when the struct is complete, so an accessor called during the
 * building throws. A frame runs from beginFrame(), which polls the requests and runs the posted
 * answers, to commit(), which passes the changes to the storage.
 */
#include "platform/Platform.h"

#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/LogFile.h"
#include "platform/Notices.h"
#include "platform/PerLaunch.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SaveFiles.h"
#include "platform/Settings.h"
#include "platform/SoundOut.h"
#include "platform/Xdg.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Storage.h"

namespace vialmix {

namespace {

// A headless run without a start time begins its virtual clock at the present.
std::optional<double> virtualStart(const PlatformOptions& options) {
    if (options.headless && !options.startTime) {
        return Clock().now();
    }
    return options.startTime;
}

/// A pipe, a folder or a link in place of a file that the game appends to is damaged, as in place
/// of a save file: it could stop the start, keep the file from being written for good, or lead
/// the lines to a file elsewhere.
std::string regularFileAt(const std::string& path, Notices& notices) {
    std::error_code error;
    // Looks at the link itself, so even a link to a regular file is set aside.
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
    if (error || type == std::filesystem::file_type::regular ||
        type == std::filesystem::file_type::not_found) {
        return path;
    }
    const std::string name = std::filesystem::path(path).filename();
    const bool stuck = !moveAside(path);
    notices.alert({Notice::Kind::SaveFileDamaged, name},
                  fmt::format("The file {} was no regular file. It was {}, and starts afresh.",
                              name, stuck ? "left as it is" : "set aside"));
    return path;
}

} // namespace

// Members are built in the order of their declaration, not of the constructor's list, and
// destroyed in reverse. The log, the events and the storage take the data folder's path and the
// notices, so both have to stay above them; likewise the clock above its users, and the settings
// above the device.
struct Platform::Services {
    Services(Platform& owner, const PlatformOptions& options)
        : owner(owner),
          headless(options.headless),
          settings(assetFolder() + "/settings.json", options.overrides),
          resources(options.resourcesDir),
          clock(virtualStart(options)),
          random(options.seed ? *options.seed : std::random_device()()),
          data(options.dataDir.empty() ? userDataFolder() + "/vialmix" : options.dataDir),
          log(regularFileAt(data.path() + "/vialmix.log", notices), clock, options.echoLog),
          events(regularFileAt(data.path() + "/events.jsonl", notices), clock),
          storage(data.path(), notices),
          http(clock),
          sound(assetFolder() + "/Sounds", headless),
          device(settings, headless) {}

    Platform& owner;
    bool headless;
    Settings settings;
    Resources resources;
    Clock clock;
    Random random;
    DataFolder data;
    Notices notices;
    LogFile log;
    EventLog events;
    Storage storage;
    Http http;
    SoundOut sound;
    Device device;
    bool pastFirstFrame = false;
    // Guards `answers`, which other threads may fill while the main thread takes them.
    std::mutex answersMutex;
    std::vector<std::function<void()>> answers;
};

namespace {

Platform::Services* liveServices = nullptr;
// Goes up only after the services are built, and never down, so a PerLaunch value can tell a new
// launch from the one it last saw.
int launches = 0;

Platform::Services& live() {
    if (!liveServices) {
        throw std::logic_error("a platform service was used while no Platform is alive");
    }
    return *liveServices;
}

} // namespace

// If building the services throws, the pointer is still null and another Platform can be tried.
Platform::Platform(const PlatformOptions& options) {
    if (liveServices) {
        throw std::logic_error("only one Platform may be alive at a time");
    }
    services_ = std::make_unique<Services>(*this, options);
    liveServices = services_.get();
    ++launches;
}

// The services are destroyed after this body, so the pointer is cleared while they still exist and
// never dangles.
Platform::~Platform() {
    commit();
    liveServices = nullptr;
}

void Platform::beginFrame() {
    // The exchange gives the old value: false in the first frame, which skips the warm-up, and
    // true in each later one.
    if (std::exchange(services_->pastFirstFrame, true)) {
        services_->sound.warmUp();
    }
    services_->http.poll();

    std::unique_lock lock(services_->answersMutex);
    // Takes the whole list under the lock and runs it without. An answer that calls post() would
    // otherwise wait for a mutex its own thread holds; what it posts now lands in the emptied list
    // and runs next frame.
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
    services_->storage.commit();
}

bool Platform::flush() {
    return services_->storage.flush();
}

void Platform::notify(Notice notice) {
    services_->notices.add(std::move(notice));
}

std::vector<Notice> Platform::takeNotices() {
    return services_->notices.take();
}

const std::string& Platform::dataDir() const {
    return services_->data.path();
}

bool Platform::headless() const {
    return services_->headless;
}

// Does not go through live(), so it works with no Platform alive.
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
    return live().storage.plain();
}

Preferences& secretStore() {
    return live().storage.secret();
}

SaveFiles& saveFiles() {
    return live().storage.saveFiles();
}

EventLog& eventLog() {
    return live().events;
}

Http& http() {
    return live().http;
}

SoundOut& soundOut() {
    return live().sound;
}

Device& device() {
    return live().device;
}

} // namespace vialmix
