/*
 * Runs the core's services in bare scenes, without a driver or a game. boot defines the scenes
 * anew on a fresh engine and enters the first; run then moves the clock, the engine and the
 * platform forward together.
 */
#include "support/ServiceScenes.h"

#include <algorithm>
#include <cmath>

#include "core/services/Services.h"
#include "core/state/StateServices.h"
#include "support/AnalyticsEvents.h"

namespace vialmix {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kAdStartUpSeconds = 0.1;

} // namespace

ServiceScenes::ServiceScenes(PlatformOptions options) : platform(std::move(options)) {
    boot();
}

void ServiceScenes::boot() {
    engine_.emplace();
    engine_->defineScene(kBootScene, "boot", [](Node& root) {
        addContrastTests(engine().lasting());
        // Lasting services are added in the boot scene alone, so the other scenes rely on it
        // having been loaded first.
        addLastingServices(root);
        addSceneServices(root);
    });
    engine_->defineScene(kBallScene, "ball", addSceneServices);
    engine_->defineScene(kWaterScene, "water", [](Node& root) {
        addSceneServices(root);
        addWaterState(root);
        addWaterServices(root);
    });
    enter(kBootScene);
    // Runs six frames, 0.1 s at 60 a second.
    run(kAdStartUpSeconds);
}

void ServiceScenes::enter(int scene) {
    engine_->loadScene(scene);
    run();
}

void ServiceScenes::relaunch() {
    // The old engine goes before the platform is replaced, and boot builds the new one on the new
    // platform.
    engine_.reset();
    platform.relaunch();
    boot();
}

void ServiceScenes::run(double seconds) {
    // Rounds to whole frames, but a length of 0 still gives one, which enter relies on.
    for (long left = std::max(1L, std::lround(seconds * kFramesPerSecond)); left > 0; --left) {
        wallClock().advance(1 / kFramesPerSecond);
        engine_->frame(1 / kFramesPerSecond, [this] { platform->beginFrame(); });
        platform->commit();
    }
}

std::vector<std::string> ServiceScenes::takeEvents() {
    std::vector<std::string> events = analyticsEvents();
    // The whole log is read each time and the part already returned is cut off. With 3 events
    // taken and 5 logged, the first 3 are erased, 2 are returned and 5 is remembered.
    events.erase(events.begin(), events.begin() + std::exchange(eventsTaken_, std::ssize(events)));
    return events;
}

} // namespace vialmix
