#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Notice.h"

namespace vialmix {

struct PlatformOptions {
    /// Empty: $XDG_DATA_HOME/vialmix.
    std::string dataDir;
    /// Empty: the shipped resources.
    std::string resourcesDir;
    /// Setting overrides, each "KEY=VALUE".
    std::vector<std::string> overrides;
    /// None: a different game on every launch.
    std::optional<std::uint64_t> seed;
    /// Seconds since 1970 UTC at which a virtual clock starts (see LocalTime::parse).
    std::optional<double> startTime;
    /// The clock is virtual, nothing sounds, and nothing is handed to other programs.
    bool headless = false;
    /// The whole log goes to stderr too, not only the faults.
    bool echoLog = false;
};

/// One launch's services. Only one is alive at a time; the accessors, such as settings() and
/// plainStore(), reach its services from anywhere.
class Platform {
public:
    /// Throws std::runtime_error, worded for the user, when the game cannot start.
    explicit Platform(const PlatformOptions& options);
    /// Commits, and waits until everything is on the disk.
    ~Platform();

    /// Moves the HTTP requests on, and runs the answers that were queued for the main thread.
    void beginFrame();
    /// Queues an answer for the next beginFrame(). Any thread may call it.
    void post(std::function<void()> answer);
    /// Ends the frame: hands what it changed to the disk.
    void commit();
    /// Waits until all that was committed is on the disk. False when it has failed to get there.
    bool flush();

    /// Queues a message that the player must see, such as a save file that could not be read.
    void notify(Notice notice);
    /// The messages that were not shown yet.
    std::vector<Notice> takeNotices();

    const std::string& dataDir() const;
    bool headless() const;

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

/// The live platform. Throws std::logic_error when there is none.
Platform& platform();

} // namespace vialmix
