#pragma once

#include <optional>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace vialmix {

/// Headless on that folder. Unless `options` say otherwise: online, in American English, with the
/// seed 1, at 10:00 on Thursday, 5 March 2026.
inline PlatformOptions testOptions(PlatformOptions options, const TempFolder& folder) {
    options.dataDir = folder.path();
    options.headless = true;
    options.overrides.insert(options.overrides.begin(), {"network=online", "locale=en_US"});
    options.seed = options.seed.value_or(1);
    options.startTime = options.startTime.value_or(LocalTime{{2026, 3, 5}, 10}.unixSeconds());
    return options;
}

/// A platform with the `testOptions`, on a data folder of its own.
class TestPlatform {
public:
    explicit TestPlatform(PlatformOptions wanted = {})
        : options(testOptions(std::move(wanted), folder)) {
        launch();
    }

    void launch() { platform_.emplace(options); }
    void quit() { platform_.reset(); }

    /// Quits and starts again on the same data, at the time that the clock has reached.
    void relaunch() {
        options.startTime = wallClock().now();
        quit();
        launch();
    }

    Platform* operator->() { return &*platform_; }

    TempFolder folder;
    /// Those of the next launch.
    PlatformOptions options;

private:
    std::optional<Platform> platform_;
};

} // namespace vialmix
