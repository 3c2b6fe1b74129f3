#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/PixelSize.h"

struct SDL_Window;
union SDL_Event;

namespace vialmix {

struct WindowOptions {
    std::string title = "Vialmix";
    /// Empty: a portrait window that fits the screen.
    PixelSize size;
    /// Needs no display and shows nothing; what is drawn can be read back.
    bool offscreen = false;
};

/// A resizable window whose OpenGL ES 2 context is current for as long as the window lives.
class Window {
public:
    /// Throws std::runtime_error when there is no display or no context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Real pixels, which on a high-DPI screen are more than the desktop's points.
    PixelSize pixelSize() const;
    bool minimised() const;
    /// Frames a second of the screen that shows it; 60 when the screen does not tell.
    float refreshRate() const;

    /// What happened since the last call. Sleeps up to `waitSeconds` when nothing has.
    std::vector<InputEvent> takeEvents(float waitSeconds = 0);

    /// Text events come only while this is on, so that no input method pops up over the board.
    void setTextInput(bool on);
    void setIcon(const std::string& pngPath);

    /// Shows what was drawn, in step with the screen where the driver can.
    void swap();
    /// How many swaps ago the buffer that the next frame is drawn in was shown, so that only what
    /// changed since need be drawn again; 0 when it holds nothing known. Off the screen the frame
    /// is drawn where the swap leaves it, so that it is always 1.
    int bufferAge() const;

private:
    std::optional<InputEvent> translate(const SDL_Event& event) const;
    InputEvent pointerEvent(InputEvent::Type type, int pointX, int pointY) const;
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

} // namespace vialmix
