#pragma once

#include <span>

#include "engine/input/Pointer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Engine.h"
#include "platform/InputEvent.h"
#include "platform/Platform.h"

namespace vialmix {

/// One launch: the platform, the engine and the input between them. It knows no window, so the real
/// game and the driver run the very same frames.
class Application {
public:
    /// Throws std::runtime_error, worded for the user, when the game cannot start.
    explicit Application(const PlatformOptions& options);
    ~Application();

    /// Fits the canvas to a window of that size.
    void resize(PixelSize window);
    const Viewport& viewport() const { return viewport_; }

    /// One frame of `seconds`, up to the commit of the stores. Drawing is the caller's.
    void frame(double seconds, std::span<const InputEvent> events = {});

    /// Tells the scene and commits what it saves in answer. Later calls do nothing.
    void quit();
    /// The window was closed, or the game asked to end.
    bool hasQuit() const { return hasQuit_; }

private:
    void deliver(const InputEvent& event);
    void pressKey(const std::string& key);
    void setFocus(bool focused);

    Platform platform_;
    Engine engine_;
    Pointer pointer_;
    Viewport viewport_;
    bool focused_ = true;
    bool hasQuit_ = false;
};

} // namespace vialmix
