/*
 * Runs the game frame by frame and times only its own work. The constructor picks the level and
 * stops just short of the end of the boot scene; enter then passes into the game's scene and lets
 * it settle. Every timed frame goes through frame, and heaviestFrame repeats it to find the peak.
 */
#include "targets/MeasuredGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <GLES2/gl2.h>

#include "core/state/GameState.h"
#include "core/state/LevelFiles.h"
#include "engine/scene/Engine.h"
#include "platform/Preferences.h"
#include "targets/OwnWork.h"

namespace vialmix {
namespace {

constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
/// The boot scene stays for 1.3 s.
constexpr double kMostOfBoot = 1.2;
constexpr double kSettlingSeconds = 3;

WindowOptions singleThreadedWindow() {
    // The graphics driver reads this when its context is made, so it is set while the window's
    // options are being built.
    setenv("LP_NUM_THREADS", "0", 1);
    return {.size = Driver::kUsualSize, .offscreen = true};
}

} // namespace

int framesIn(double seconds) {
    // Rounds up, so a part of a frame counts as one: at 60 frames a second, 0.51 s is 30.6 and
    // gives 31.
    return static_cast<int>(std::ceil(seconds * Driver::kFramesPerSecond));
}

bool isPlayable(Player& player) {
    return !player.position().isWon() && player.canTap("Restart");
}

int fourteenPipeLevel() {
    int level = 100;
    while (readLevelFile(pipeLevelFile(level)).level.value().board().size() != 14) {
        ++level;
    }
    return level;
}

MeasuredGame::MeasuredGame(const GameUnderTest& game)
    : player({game.setting}), window_(singleThreadedWindow()) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    // The player is constructed first and provides the live platform that the search for a level
    // needs.
    secretStore().setInt(kLevelPlayingKey, fourteenPipeLevel());
    heaviestFrame(kMostOfBoot, {});
}

void MeasuredGame::enter() {
    heaviestFrame(kSettlingSeconds, {});
    player.boot();
}

double MeasuredGame::frame(const std::function<void()>& action) {
    const double work = ownWorkOf([&] {
        if (action) {
            action();
        }
        player.wait(kFrame);
        draw();
    });
    // Outside the timed block, so that the driver's remaining work is not counted.
    glFinish();
    // What the frame saved is written on another thread, and is no work of the next frame.
    platform().flush();
    return work;
}

double MeasuredGame::heaviestFrame(double seconds, const std::function<void()>& action) {
    const int frames = framesIn(seconds);
    // Only the first frame carries the action, and it runs even when `seconds` is 0.
    double heaviest = frame(action);
    for (int passed = 1; passed < frames; ++passed) {
        heaviest = std::max(heaviest, frame());
    }
    return heaviest;
}

void MeasuredGame::draw() {
    if (engine().takeRedrawRequest() || !renderer_.isSharp()) {
        renderer_.draw(engine(), Driver::kUsualSize);
    }
}

} // namespace vialmix
