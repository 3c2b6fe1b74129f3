#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Window.h"

namespace vialmix {
namespace {

using Type = InputEvent::Type;

void pushKey(SDL_Keycode key, bool repeat) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
}

void pushPress(Uint8 button) {
    SDL_Event event{
        .button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = 30, .y = 70}};
    SDL_PushEvent(&event);
}

TEST(WindowTest, ReportsTheLeftButtonAndKeysByNameButNotAHeldBackKey) {
    Window window({.size = {90, 160}, .offscreen = true});
    window.takeEvents();
    pushPress(SDL_BUTTON_RIGHT);
    pushPress(SDL_BUTTON_LEFT);
    pushKey(SDLK_ESCAPE, false);
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_BACKSPACE, true);

    const std::vector<InputEvent> events = window.takeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[0].x, 30);
    EXPECT_EQ(events[0].y, 70);
    EXPECT_EQ(events[1].text, "back");
    EXPECT_EQ(events[2].text, "backspace");
}

} // namespace
} // namespace vialmix
