// Preloaded into the game and the baseline alike, so that both are measured as they are shipped.
// It stands between the program and two of SDL's functions.

#include <atomic>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include "probe/ProbeMessages.h"

namespace vialmix {
namespace {

std::atomic<int> frames = 0;
std::atomic<bool> minimised = false;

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
    if (++vialmix::frames == 1) {
        SDL_DetachThread(SDL_CreateThread(vialmix::listen, "probe", nullptr));
    }
}

/// Only a window manager can minimise a window, and there may be none.
extern "C" Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    static auto* const flags = vialmix::original<decltype(SDL_GetWindowFlags)>(__func__);
    return flags(window) | (vialmix::minimised ? SDL_WINDOW_MINIMIZED : 0);
}
