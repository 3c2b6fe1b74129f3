#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/Clock.h"
#include "support/TempFolder.h"
#include "tools/driver/Driver.h"

namespace vialmix {

/// Launches of the game on one data folder, played through the driver's commands alone. They are
/// written down as a shell script that does the same with `vialmix-drive`. The script stays when
/// the session ends by an exception or a crash.
class Session {
public:
    explicit Session(std::uint64_t seed);
    ~Session();

    /// Quits, if need be, and starts again at the time that the clock has reached.
    void launch();
    void quit();
    /// The options of `vialmix-drive` that give the last launch, but for `--data`.
    const std::string& launchOptions() const { return launchOptions_; }

    /// False when the command is refused.
    template <class... Args>
    bool send(fmt::format_string<Args...> command, Args&&... args) {
        return sendLine(fmt::format(command, std::forward<Args>(args)...));
    }
    /// Writes into the data folder, between two launches.
    void writeFile(const std::string& name, const std::string& content);

    /// For looking only: what acts on the game must be sent, or the script would lack it.
    const Driver& driver() const { return driver_.value(); }
    const TempFolder& folder() const { return folder_; }
    const std::string& scriptPath() const { return scriptPath_; }
    /// Throws, with the reason, the state of the screen and the script's name.
    [[noreturn]] void fail(const std::string& reason) const;

    // For the next launch.

    /// Each "KEY=VALUE".
    std::vector<std::string> settings;
    PixelSize size = Driver::kUsualSize;
    std::string resourcesDir;

    /// Before the launch's first frame.
    std::function<void()> onLaunch = [] {};
    std::function<void(const std::string& command, const std::string& answer)> onAnswer =
        [](auto&, auto&) {};

private:
    bool sendLine(const std::string& command);

    std::uint64_t seed_;
    LocalTime time_{{2026, 3, 5}, 10};
    TempFolder folder_;
    std::string launchOptions_;
    std::string scriptPath_;
    std::ofstream script_;
    std::optional<Driver> driver_;
};

} // namespace vialmix
