#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "support/Player.h"

namespace vialmix {

/// One of the three games, and the setting that leads to it.
struct GameUnderTest {
    const char* name;
    const char* setting;
};

inline constexpr GameUnderTest kPipeGame{"pipes", "water_group=0"};
inline constexpr std::array kGames{kPipeGame, GameUnderTest{"balls", kBallVersion},
                                   GameUnderTest{"bottles", "water_group=5"}};

/// The buttons that lead on from all that can follow a win, without taking any offer.
inline constexpr const char* kWaysOn[] = {
    "AdClose", "rankViewContinueBtn", "closeBtn",   "CloseBtn", "noBtn", "NotNow",
    "nextBtn", "Case_1_Next",         "Case_2_Next"};

/// The views of the scripted session, and the buttons of the board that open them.
inline constexpr std::pair<const char*, const char*> kSessionViews[] = {
    {"the wheel", "spinBtn"},
    {"the skin shop", "OpenShopView"},
    {"the daily calendar", "DailyChallenge"},
    {"the battle lobby", "battleBtn"}};

/// Whether the board can be played, with nothing over it that a win brings.
bool isPlayable(Player& player);

/// The frames in `seconds`, as a whole count: a running sum of frame times may round into one more.
int framesIn(double seconds);

/// The first level from 100 on that has 14 containers. It needs a live platform.
int fourteenPipeLevel();

/// The game under the driver, drawn whenever the real loop would draw it. Only one pixel is
/// painted, and on the calling thread, so that no work of the graphics driver passes for the
/// game's.
class MeasuredGame {
public:
    /// Goes through the boot scene and stops before the game's scene is built.
    explicit MeasuredGame(const GameUnderTest& game);

    /// Runs until the board of the game's scene is still.
    void enter();
    /// Milliseconds of own work in one frame, with `action` at its start.
    double frame(const std::function<void()>& action = {});
    /// The most that one frame takes in the `seconds` from `action` on.
    double heaviestFrame(double seconds, const std::function<void()>& action);
    /// Draws, unless nothing has changed.
    void draw();
    int drawCalls() const { return renderer_.drawCalls(); }

    Player player;

private:
    Window window_;
    Renderer renderer_;
};

} // namespace vialmix
