#include "app/Launch.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/Scenes.h"
#include "engine/input/TextEntry.h"
#include "engine/loop/Application.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"
#include "platform/Resources.h"
#include "platform/StopSignals.h"
#include "platform/Window.h"

namespace vialmix {

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on where it was, rather than leap ahead.
constexpr Seconds kLongestFrame{0.1f};
/// Timers go on while nothing is drawn, more coarsely once all has been still for a while. Input
/// cuts these waits short.
constexpr Seconds kStillFrame{1.0f / 60};
constexpr Seconds kDozingFrame{1.0f / 15};
constexpr Seconds kDozeAfter{1};
/// Where the swap does not wait for the screen, this share of a refresh keeps the loop from racing.
/// It is below 1 so that the screen sets the pace where it can.
constexpr float kShortestShareOfRefresh = 0.9f;

void runFrames(Application& application, Window& window) {
    Renderer renderer;
    Steady::time_point frameStart = Steady::now();
    Steady::time_point lastStir = frameStart;
    Seconds idle{0};
    while (!application.hasQuit()) {
        const std::vector<InputEvent> events = window.takeEvents(idle.count());
        const Steady::time_point previousStart = std::exchange(frameStart, Steady::now());
        const PixelSize size = window.pixelSize();
        application.resize(size);
        application.frame(std::min<Seconds>(frameStart - previousStart, kLongestFrame).count(),
                          events);
        window.setTextInput(TextEntry::focused() != nullptr);
        if (stopSignalled()) {
            application.quit();
        }

        const bool draws = !window.minimised() && !size.empty() &&
                           (engine().takeRedrawRequest() || !renderer.isSharp());
        if (draws || !events.empty()) {
            lastStir = frameStart;
        }
        if (draws) {
            renderer.draw(engine(), size, window.bufferAge());
            window.swap();
            const Seconds shortest{kShortestShareOfRefresh / window.refreshRate()};
            std::this_thread::sleep_for(shortest - (Steady::now() - frameStart));
            idle = {};
        } else {
            idle = frameStart - lastStir < kDozeAfter ? kStillFrame : kDozingFrame;
        }
    }
}

} // namespace

std::function<void(Engine&)> startingWith(int firstScene) {
    return [firstScene](Engine& engine) {
        defineScenes(engine);
        engine.loadScene(firstScene);
    };
}

bool playInWindow(const PlatformOptions& options, PixelSize size, int firstScene) {
    prepareFonts();
    Application application(options);
    // From here on SDL reports SIGINT as the window being closed.
    Window window({.size = size});
    catchStopSignals();
    window.setIcon(assetFolder() + "/Art/logo/icon.png");
    startingWith(firstScene)(engine());
    runFrames(application, window);
    return platform().flush();
}

} // namespace vialmix
