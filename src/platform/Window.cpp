/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's event queue into the game's
 * input events. The constructor sets hints and attributes before it creates anything, since SDL
 * reads them at that point, and close undoes whatever was created. takeEvents may wait for a first
 * event, then empties the queue through translate, which drops what has no meaning here. Pointer
 * positions come out in drawable pixels, the unit of pixelSize, not in SDL's window units.
 */
#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/BufferAge.h"

namespace vialmix {
namespace {

using Type = InputEvent::Type;

// Both sizes have the shape 9 to 16. They are in window units, which can be larger than pixels.
constexpr PixelSize kUsualSize{540, 960};
constexpr PixelSize kSmallestSize{180, 320};
constexpr float kUsualRefreshRate = 60;
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;

/// The part of the first screen that windows may take, less room for the title bar.
std::optional<SDL_Rect> roomOnScreen() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return std::nullopt;
    }
    // Of a usable height of 1000, 100 goes to the title bar: the room starts 100 lower and is 900
    // high.
    const int titleBar = static_cast<int>(std::lround(screen.h * (1 - kShareOfScreen)));
    return SDL_Rect{screen.x, screen.y + titleBar, screen.w, screen.h - titleBar};
}

/// A size that was asked for keeps its shape but shrinks to the screen, and the usual shape fills
/// as much of it as it can.
PixelSize windowSize(const WindowOptions& options, const std::optional<SDL_Rect>& room) {
    // Without a known screen there is nothing to shrink to, so the size is taken as it is.
    if (!room) {
        return options.size.empty() ? kUsualSize : options.size;
    }
    const PixelSize fits{room->w, room->h};
    if (options.size.empty()) {
        // Blows the usual shape up beyond any screen, so that shrinking it gives the largest size
        // that fits. 960 times 2^20 is 1,006,632,960, which an int still holds.
        constexpr int kLarge = 1 << 20;
        return shrunkToFit({kUsualSize.width * kLarge, kUsualSize.height * kLarge}, fits);
    }
    return shrunkToFit(options.size, fits);
}

void startVideo(bool offscreen) {
    if (offscreen) {
        // The override priority beats SDL_VIDEODRIVER in the environment; the plain SDL_SetHint
        // below yields to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without a window to close, Ctrl+C must go on ending the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still
        // decides.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Touches arrive as mouse events, so translate needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Keeps SDL from asking the window manager to turn compositing off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot use the display: ") + SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asks for no depth buffer, so drawing cannot count on a depth test.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

void waitForEvent(int milliseconds) {
    // SDL imitates a wait by looking every millisecond where it has no display to wait on.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // This sleeps for the whole time, whatever events come in.
        SDL_Delay(static_cast<Uint32>(milliseconds));
    } else {
        // With a null event SDL leaves what arrived in the queue, for takeEvents to poll.
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
}

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        return kBackKey;
    }
    // The Enter key of the number pad takes the name of the main one, "return" once in lower case.
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    std::ranges::transform(name, name.begin(),
                           [](char letter) { return static_cast<char>(SDL_tolower(letter)); });
    return name;
}

// Other keys keep their repeats, so holding one down gives a row of key events.
std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& event) {
    std::string name = keyName(event.keysym.sym);
    // A held back key would open and close the quit prompt over and over.
    if (event.repeat != 0 && name == kBackKey) {
        return std::nullopt;
    }
    return InputEvent{.type = Type::Key, .text = std::move(name)};
}

std::optional<InputEvent> translateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return InputEvent{Type::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return InputEvent{Type::FocusLost};
    // After each of these the window's picture may be gone or of the wrong size. SIZE_CHANGED
    // comes for changes by the program as well as by the user.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return InputEvent{Type::Redraw};
    default:
        return std::nullopt;
    }
}

} // namespace

Window::Window(const WindowOptions& options) {
    startVideo(options.offscreen);
    // What is drawn off the screen is read back at the size that was asked for, also where
    // SDL_VIDEODRIVER chose the offscreen driver, whose made-up screen is small.
    const bool offscreen =
        options.offscreen || std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    offscreen_ = offscreen;
    const std::optional<SDL_Rect> room = offscreen ? std::nullopt : roomOnScreen();
    const PixelSize size = windowSize(options, room);
    // Goes by the option alone: where only the environment chose the offscreen driver, the window
    // keeps its ordinary flags.
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window 700 high in a room that starts at 100 and is 900 high goes to 100 + 200 / 2 = 200.
    const auto centred = [](int start, int room, int length) {
        return start + (room - length) / 2;
    };
    const int x = room ? centred(room->x, room->w, size.width) : SDL_WINDOWPOS_CENTERED;
    const int y = room ? centred(room->y, room->h, size.height) : SDL_WINDOWPOS_CENTERED;
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, size.width, size.height,
                               SDL_WINDOW_OPENGL | flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        // Copied before close, whose SDL calls could replace the message. close must be called
        // here because the destructor does not run when a constructor throws.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error("cannot open an OpenGL ES 2 window: " + reason);
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestSize.width, kSmallestSize.height);
        // Makes swap wait for the screen's refresh. It acts on the current context, so it has to
        // follow the context's creation.
        SDL_GL_SetSwapInterval(1);
    }
    // SDL can begin with text input switched on; here it stays off until setTextInput asks for it.
    SDL_StopTextInput();
}

Window::~Window() {
    close();
}

// Also serves a constructor that failed halfway, so either handle may be null. The context goes
// before the window it was made for.
void Window::close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

float Window::refreshRate() const {
    // Zeroed, so that a failed query leaves a rate of 0 and the usual rate is returned, as for a
    // screen that names none.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return mode.refresh_rate > 0 ? static_cast<float>(mode.refresh_rate) : kUsualRefreshRate;
}

std::vector<InputEvent> Window::takeEvents(float waitSeconds) {
    // Rounded up, so that a wait of 0.4 ms becomes 1 ms rather than none, which would keep a
    // waiting loop spinning. Zero or less does not wait.
    const int milliseconds = static_cast<int>(std::ceil(waitSeconds * 1000));
    if (milliseconds > 0) {
        waitForEvent(milliseconds);
    }
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto translated = translate(event)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

std::optional<InputEvent> Window::translate(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped for press and release alike, so no release comes without its
        // kind of press.
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return pointerEvent(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                            event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return pointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
        InputEvent turn = pointerEvent(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        // Keeps the fractions of a step that touchpads send.
        turn.wheel = event.wheel.preciseY;
        return turn;
    }
    case SDL_KEYDOWN:
        return translateKey(event.key);
    case SDL_TEXTINPUT:
        // Comes beside the key event, not in place of it: while text input is on, a key that types
        // gives both.
        return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
        return translateWindowEvent(event.window);
    case SDL_QUIT:
        return InputEvent{Type::Quit};
    default:
        return std::nullopt;
    }
}

// One factor, taken from the widths, serves both axes. In a window 540 wide with 1080 pixels it is
// 2, so the point (100, 50) becomes (200, 100). The floor of 1 keeps a width of zero from
// dividing.
InputEvent Window::pointerEvent(Type type, int pointX, int pointY) const {
    int widthInPoints = 1;
    SDL_GetWindowSize(window_, &widthInPoints, nullptr);
    const float pixelsPerPoint =
        static_cast<float>(pixelSize().width) / static_cast<float>(std::max(widthInPoints, 1));
    return {type, static_cast<float>(pointX) * pixelsPerPoint,
            static_cast<float>(pointY) * pixelsPerPoint};
}

void Window::setTextInput(bool on) {
    // Acts on a change only, so repeated calls do not restart a running input method.
    if (on == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::setIcon(const std::string& pngPath) {
    // An icon that cannot be loaded is passed over without an error. SDL copies the picture, so
    // the surface can be freed at once.
    if (SDL_Surface* icon = IMG_Load(pngPath.c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

int Window::bufferAge() const {
    // SDL's offscreen windows are EGL pbuffers, whose swap changes nothing.
    return offscreen_ ? 1 : queriedBufferAge();
}

} // namespace vialmix

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once unloaded, all that it holds would count as leaked.
extern "C" int dlclose(void*) {
    // Zero reports success. The definition stands in for the C library's across the program, so
    // other opened libraries stay loaded as well.
    return 0;
}
#endif
