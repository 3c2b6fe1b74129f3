// Preloaded into the game and the baseline alike, so that both are measured as they are shipped.
// It stands between the program and a few of SDL's functions.

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include "probe/ProbeMessages.h"

namespace vialmix {
namespace {

std::atomic<int> frames = 0;
std::atomic<bool> minimised = false;

/// A frame lasts from the end of the previous swap, or of the loop's last wait for input when that
/// came later, to the end of its own swap. So a board that stood still adds no long frame, while
/// the pause that a loop keeps between frames is counted.
class FrameClock {
public:
    void swapped() {
        const double now = secondsOf(CLOCK_MONOTONIC);
        const std::scoped_lock lock(mutex_);
        if (lastSwap_ > 0) {
            if (times_.size() == kMostFrameTimes) {
                times_.erase(times_.begin());
            }
            times_.push_back(static_cast<float>((now - std::max(lastSwap_, lastWait_)) * 1000));
        }
        lastSwap_ = now;
    }

    void waited() {
        const double now = secondsOf(CLOCK_MONOTONIC);
        const std::scoped_lock lock(mutex_);
        lastWait_ = now;
    }

    std::vector<float> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(times_, {});
    }

private:
    std::mutex mutex_;
    std::vector<float> times_;
    double lastSwap_ = 0;
    double lastWait_ = 0;
};

FrameClock frameClock;
/// Waits on other threads, such as the sound device's, are not the loop's.
std::atomic<SDL_threadID> frameThread = 0;

bool sendReading() {
    const ProbeReading reading{secondsOf(CLOCK_MONOTONIC), secondsOf(CLOCK_PROCESS_CPUTIME_ID),
                               frames};
    return write(kProbeSocket, &reading, sizeof reading) == sizeof reading;
}

void pushButton(SDL_EventType type, Uint8 state, const ProbeOrder& order) {
    SDL_Event event{
        .button = {
            .type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = order.x, .y = order.y}};
    SDL_PushEvent(&event);
}

void obey(const ProbeOrder& order) {
    if (order.kind == ProbeOrder::Kind::Tap) {
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, order);
        pushButton(SDL_MOUSEBUTTONUP, SDL_RELEASED, order);
    } else if (order.kind == ProbeOrder::Kind::Back) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
        SDL_PushEvent(&event);
    } else if (order.kind == ProbeOrder::Kind::Minimise) {
        minimised = true;
    } else if (order.kind == ProbeOrder::Kind::TakeFrameTimes) {
        // A packet is never empty, since an empty one would read as the end.
        std::vector<float> packet{0};
        std::ranges::copy(frameClock.take(), std::back_inserter(packet));
        packet[0] = static_cast<float>(packet.size() - 1);
        write(kProbeSocket, packet.data(), packet.size() * sizeof(float));
    }
}

int listen(void*) {
    ProbeOrder order;
    while (sendReading() && read(kProbeSocket, &order, sizeof order) == sizeof order) {
        obey(order);
    }
    SDL_Event quit{.type = SDL_QUIT};
    return SDL_PushEvent(&quit);
}

template <class Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace vialmix

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = vialmix::original<decltype(SDL_GL_SwapWindow)>(__func__);
    swap(window);
    // Without a screen nothing else makes the driver paint what it was given.
    glFinish();
    vialmix::frameClock.swapped();
    if (++vialmix::frames == 1) {
        vialmix::frameThread = SDL_ThreadID();
        SDL_DetachThread(SDL_CreateThread(vialmix::listen, "probe", nullptr));
    }
}

// The parameters are named as SDL names them.
extern "C" void SDL_Delay(Uint32 ms) {
    static auto* const delay = vialmix::original<decltype(SDL_Delay)>(__func__);
    delay(ms);
    if (SDL_ThreadID() == vialmix::frameThread) {
        vialmix::frameClock.waited();
    }
}

extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static auto* const wait = vialmix::original<decltype(SDL_WaitEventTimeout)>(__func__);
    const int result = wait(event, timeout);
    if (SDL_ThreadID() == vialmix::frameThread) {
        vialmix::frameClock.waited();
    }
    return result;
}

/// Only a window manager can minimise a window, and there may be none.
extern "C" Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    static auto* const flags = vialmix::original<decltype(SDL_GetWindowFlags)>(__func__);
    return flags(window) | (vialmix::minimised ? SDL_WINDOW_MINIMIZED : 0);
}
