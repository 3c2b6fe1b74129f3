/*
 * Runs an Application frame by frame at a fixed step and feeds it input events. Whatever advances
 * the game goes through running, which refuses once the game has quit and performs the postponed
 * start before the first frame. Lookups such as tap, tube and open examine the scene as the last
 * frame left it, so frames must have run before them. Drawing is separate: the offscreen window
 * and renderer come into being with the first shot or stats, and drawing advances no game time.
 */
#include "tools/driver/Driver.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/loop/Application.h"
#include "engine/render/Renderer.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "tools/driver/Survey.h"
#include "ui/game/Game.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {

namespace {

using Type = InputEvent::Type;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kDragSteps = 12;
constexpr double kDragRestSeconds = 0.3;

PlatformOptions headless(PlatformOptions options) {
    options.headless = true;
    return options;
}

} // namespace

// Members are built in order, so the window exists before the renderer and outlives it.
struct Driver::Display {
    explicit Display(PixelSize size) : window({.size = size, .offscreen = true}) {}

    Window window;
    Renderer renderer;
};

Driver::Driver(PlatformOptions options, PixelSize size, Start start)
    : application_(std::make_unique<Application>(headless(std::move(options)))),
      size_(size),
      start_(std::move(start)) {
    application_->resize(size);
}

// Defined here, where Application and Display are complete types, as the unique_ptr members
// require.
Driver::~Driver() = default;

Application& Driver::running() {
    if (hasQuit()) {
        throw std::runtime_error("the game has quit");
    }
    if (start_) {
        // Empties start_ before calling it, so the start is not repeated even if it throws.
        std::exchange(start_, nullptr)(engine());
    }
    return *application_;
}

bool Driver::quit() {
    application_->quit();
    return platform().flush();
}

bool Driver::hasQuit() const {
    return application_->hasQuit();
}

void Driver::wait(double seconds) {
    if (seconds <= 0) {
        return;
    }
    // 0.1 seconds make 6 frames. 0.004 seconds round to 0, yet the loop body still runs once.
    long frames = std::lround(seconds * kFramesPerSecond);
    do {
        // A game that quits during the wait ends the loop quietly; the next call that needs a
        // frame throws.
        running().frame(kFrameSeconds);
    } while (--frames > 0 && !hasQuit());
}

void Driver::send(const InputEvent& event) {
    running().frame(kFrameSeconds, {&event, 1});
}

bool Driver::tap(std::string_view name) {
    const std::optional<Vec2> point = reachableButtonPoint(name);
    if (point) {
        touch(application_->viewport().toPixel(*point));
    }
    return point.has_value();
}

bool Driver::tube(int number) {
    const Game* game = Game::current();
    // A missing game, a number below 1 and an unknown container all end in the same error.
    const Node* container = game && number >= 1 ? game->containerNode(number - 1) : nullptr;
    if (!container) {
        throw std::runtime_error(fmt::format("there is no container {}", number));
    }
    const std::optional<Vec2> point = reachablePoint(*container);
    // A covered container is still touched, at the centre of its bounds.
    touch(application_->viewport().toPixel(point.value_or(container->worldBounds().centre())));
    return point.has_value();
}

void Driver::touch(Vec2 point) {
    send({Type::PointerDown, point.x, point.y});
    send({Type::PointerUp, point.x, point.y});
}

void Driver::drag(Vec2 from, Vec2 to) {
    send({Type::PointerDown, from.x, from.y});
    for (int step = 1; step <= kDragSteps; ++step) {
        // Step 1 is a twelfth of the way and step 12 is exactly the target: from 0 to 120 the
        // finger moves 10 per frame.
        const Vec2 point = glm::mix(from, to, static_cast<float>(step) / kDragSteps);
        send({Type::PointerMove, point.x, point.y});
    }
    // 0.3 seconds are 18 frames without movement before the release.
    wait(kDragRestSeconds);
    send({Type::PointerUp, to.x, to.y});
}

void Driver::key(std::string name) {
    send({.type = Type::Key, .text = std::move(name)});
}

void Driver::type(std::string text) {
    send({.type = Type::Text, .text = std::move(text)});
}

void Driver::setFocus(bool on) {
    send({on ? Type::FocusGained : Type::FocusLost});
}

void Driver::open(std::string_view name) {
    if (!ScreenDirectory::open(name)) {
        throw std::runtime_error(fmt::format("the scene has no view or form named '{}'", name));
    }
    // Rounds to one frame, so the opened view has been through a frame when the caller looks at
    // it.
    wait(kFrameSeconds);
}

Screen Driver::screen() const {
    return surveyScreen(application_->viewport());
}

Driver::Display& Driver::draw() {
    if (!display_) {
        display_ = std::make_unique<Display>(size_);
    }
    // A shot shows the pictures as they look once the frames that unpack them are over.
    do {
        display_->renderer.draw(engine(), size_, display_->window.bufferAge());
    } while (!display_->renderer.isSharp());
    return *display_;
}

void Driver::shot(const std::string& pngPath) {
    if (!draw().renderer.readBack().writePng(pngPath)) {
        throw std::runtime_error("cannot write " + pngPath);
    }
}

Driver::Stats Driver::stats() {
    // Draws first, so that the count belongs to the scene as it stands now.
    return {.drawCalls = draw().renderer.drawCalls(),
            .nodes = engine().nodeCount(),
            .tweens = engine().tweenCount(),
            .routines = engine().routineCount(),
            .faults = faultCount()};
}

} // namespace vialmix
