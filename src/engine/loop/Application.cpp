/*
 * Carries a frame from input to stored state. `deliver` turns window positions into world points
 * and hands events to the pointer, the focused text entry, the device or the engine. `frame`
 * commits after the engine has run and looks for a quit request last, so a frame that receives one
 * still runs to its end. `quit` is also called from the destructor, and its flag lets only the
 * first call through.
 */
#include "engine/loop/Application.h"

#include "engine/input/TextEntry.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace vialmix {

Application::Application(const PlatformOptions& options)
    : platform_(options),
      viewport_({static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)}) {}

Application::~Application() {
    quit();
}

void Application::resize(PixelSize window) {
    if (!window.empty()) {
        viewport_ = Viewport(window);
        device().setScreenSize(window);
        engine_.setCanvasSize(viewport_.canvasSize());
        // The window's width in canvas units: 1920 pixels at 2 pixels per unit give 960.
        engine_.setWindowWidth(static_cast<float>(window.width) / viewport_.pixelsPerUnit());
    }
}

void Application::frame(double seconds, std::span<const InputEvent> events) {
    wallClock().advance(seconds);
    engine_.frame(seconds, [this, events] {
        for (const InputEvent& event : events) {
            deliver(event);
        }
        platform_.beginFrame();
    });
    platform_.commit();
    if (device().quitRequested()) {
        quit();
    }
}

void Application::quit() {
    // The flag is set before the signal goes out, so a handler that calls `quit` again returns at
    // once.
    if (!std::exchange(hasQuit_, true)) {
        engine_.quitting.emit();
        platform_.commit();
    }
}

void Application::deliver(const InputEvent& event) {
    const Vec2 point = viewport_.toWorld({event.x, event.y});
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        return pointer_.press(point);
    case InputEvent::Type::PointerMove:
        return pointer_.move(point);
    case InputEvent::Type::PointerUp:
        return pointer_.release(point);
    case InputEvent::Type::Wheel:
        return Pointer::turnWheel(point, event.wheel);
    case InputEvent::Type::Key:
        return pressKey(event.text);
    case InputEvent::Type::Text:
        if (TextEntry* entry = TextEntry::focused()) {
            entry->onText(event.text);
        }
        return;
    case InputEvent::Type::FocusGained:
        return setFocus(true);
    case InputEvent::Type::FocusLost:
        return setFocus(false);
    case InputEvent::Type::Redraw:
        return engine_.requestRedraw();
    case InputEvent::Type::Quit:
        return device().requestQuit();
    }
}

void Application::pressKey(const std::string& key) {
    if (TextEntry* entry = TextEntry::focused()) {
        entry->onKey(key);
    } else {
        engine_.pressKey(key);
    }
}

void Application::setFocus(bool focused) {
    // `focused_` starts out true, so a first FocusGained does nothing, and a repeated loss neither
    // cancels nor emits again.
    if (std::exchange(focused_, focused) == focused) {
        return;
    }
    if (!focused) {
        pointer_.cancel();
    }
    engine_.focusChanged.emit(focused);
}

} // namespace vialmix
