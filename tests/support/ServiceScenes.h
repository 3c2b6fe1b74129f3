#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "support/TestPlatform.h"

namespace vialmix {

/// The three scenes with the core's services and nothing else. It starts in the boot scene.
class ServiceScenes {
public:
    explicit ServiceScenes(PlatformOptions options = {});

    void enterBallScene() { enter(kBallScene); }
    void enterWaterScene() { enter(kWaterScene); }
    /// Starts again on the same data, in the boot scene.
    void relaunch();
    /// Runs frames of 1/60 s; at least one.
    void run(double seconds = 0);

    /// The analytics events since the last call, each as "name key=value".
    std::vector<std::string> takeEvents();

    TestPlatform platform;

private:
    void boot();
    void enter(int scene);

    std::optional<Engine> engine_;
    std::ptrdiff_t eventsTaken_ = 0;
};

} // namespace vialmix
