#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"
#include "platform/PixelSize.h"
#include "platform/Platform.h"
#include "tools/driver/Screen.h"

namespace vialmix {

class Application;
class Engine;
struct InputEvent;

/// Plays the game without a display, on a virtual clock and as fast as it can. Points are window
/// pixels from the top left. What cannot be done throws std::runtime_error, worded for the user.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr PixelSize kUsualSize{540, 960};

    /// Defines the scenes and loads the first.
    using Start = std::function<void(Engine&)>;

    struct Stats {
        int drawCalls = 0;
        int nodes = 0;
        int tweens = 0;
        int routines = 0;
        int faults = 0;
    };

    /// `start` is put off until the first frame, so that the stores can be prepared before it.
    Driver(PlatformOptions options, PixelSize size, Start start);
    /// Quits as closing the window does.
    ~Driver();

    /// Runs the nearest whole number of frames, and at least one for any time above 0.
    void wait(double seconds);

    /// False, and nothing is tapped, when no tap can reach a button of that name.
    bool tap(std::string_view name);
    /// Counted from 1. When it is covered, the tap lands on what covers it and the answer is false.
    bool tube(int number);
    /// A press in one frame and a release in the next.
    void touch(Vec2 point);
    /// The finger comes to rest before it lifts, so nothing is flung.
    void drag(Vec2 from, Vec2 to);
    void key(std::string name);
    void type(std::string text);
    void setFocus(bool on);
    /// One frame with any event.
    void send(const InputEvent& event);

    /// Shows a view or a form of the scene.
    void open(std::string_view name);

    Screen screen() const;
    void shot(const std::string& pngPath);
    Stats stats();

    /// The game has ended itself; it runs no more frames.
    /// As closing the window does. False when what was played could not be saved.
    bool quit();
    bool hasQuit() const;

private:
    struct Display;

    Application& running();
    Display& draw();

    std::unique_ptr<Application> application_;
    PixelSize size_;
    Start start_;
    std::unique_ptr<Display> display_; ///< Made when it is first needed.
};

} // namespace vialmix
