/*
 * Checks what an offscreen window makes of raw SDL events, and how a wished size is cut down to a
 * smaller screen.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Window.h"

namespace vialmix {
namespace {

using Type = InputEvent::Type;

// SDL copies the event into its queue, so the local may die on return.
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
    // Empties the queue, so that events raised while the window opened are not counted below.
    window.takeEvents();
    pushPress(SDL_BUTTON_RIGHT);
    pushPress(SDL_BUTTON_LEFT);
    pushKey(SDLK_ESCAPE, false);
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_BACKSPACE, true);

    // Of the five events pushed, the right button and the repeated Escape are dropped, while the
    // repeated Backspace stays.
    const std::vector<InputEvent> events = window.takeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[0].x, 30);
    EXPECT_EQ(events[0].y, 70);
    EXPECT_EQ(events[1].text, "back");
    EXPECT_EQ(events[2].text, "backspace");
}

TEST(WindowTest, ASizeTooLargeForTheScreenShrinksToItAndKeepsItsShape) {
    const PixelSize screen{1280, 922};
    // Both sides are scaled by the smaller ratio and lose their fraction: 922/2400 turns 1080 into
    // 414.9, hence 414.
    for (const auto& [asked, shown] : {std::pair{PixelSize{1080, 2400}, PixelSize{414, 922}},
                                       {{2560, 1440}, {1280, 720}},
                                       {{3000, 900}, {1280, 384}},
                                       {{540, 960}, {518, 922}},
                                       {{500, 900}, {500, 900}},
                                       {{1280, 720}, {1280, 720}}}) {
        EXPECT_EQ(shrunkToFit(asked, screen), shown) << asked.width << "x" << asked.height;
    }
    // A ratio of 1/50 would leave a height of 0.2, which is held at one pixel.
    EXPECT_EQ(shrunkToFit({5000, 10}, {100, 100}), (PixelSize{100, 1}));
}

} // namespace
} // namespace vialmix
