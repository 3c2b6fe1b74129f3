/*
 * Plays each game for hundreds of levels and reports whether objects and memory pile up. A child
 * process wins levels one after another and takes a census after the first few and again after
 * many, each time on the board it began with, so that the two differ by what was left behind and
 * not by the size of the board. The parent gets both as JSON and prints one row for objects and
 * one for memory.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/scene/Engine.h"
#include "targets/MeasuredGame.h"
#include "targets/Measurements.h"
#include "targets/Processes.h"
#include "targets/Table.h"
#include "ui/game/TestControls.h"

namespace vialmix {
namespace {

using nlohmann::json;

constexpr int kFewLevels = 10;
constexpr int kManyLevels = 500;
constexpr double kGlanceSeconds = 0.5;
constexpr int kMostGlances = 200;

/// Draws twice a second: enough to load every picture and glyph that a player would see.
void winLevel(MeasuredGame& game) {
    Player& player = game.player;
    player.solveLevel();
    // The level is over once six glances in a row, 3 seconds of play, find a playable board;
    // anything that appears in between sets the count back to 0. At most one button is tapped per
    // glance, the first in kWaysOn that takes the tap. After 200 glances, 100 seconds, it gives up
    // and throws with the screen's description.
    for (int glance = 0, calm = 0; calm < 6; ++glance) {
        if (glance == kMostGlances) {
            throw std::runtime_error("no way to the next level\n" + player.describeScreen());
        }
        player.wait(kGlanceSeconds);
        game.frame();
        calm = isPlayable(player) ? calm + 1 : 0;
        for (const char* button : kWaysOn) {
            if (player.driver().tap(button)) {
                break;
            }
        }
    }
}

/// Always on the same board, since a larger one has more nodes.
json census(MeasuredGame& game, int level) {
    // Kept so that play can go on from here after the detour to the counted level.
    const int reached = game.player.board().level;
    const auto goTo = [&game](int wanted) {
        testControls::TestGoToLv(std::to_string(wanted));
        game.enter();
    };
    goTo(level);
    json counts{{"nodes", engine().nodeCount()},
                {"tweens", engine().tweenCount()},
                {"routines", engine().routineCount()},
                {"memory", megabytesOf(getpid(), "VmRSS")}};
    goTo(reached);
    return counts;
}

json playLong(const GameUnderTest& subject) {
    MeasuredGame game(subject);
    game.enter();
    const int first = game.player.board().level;
    json counts;
    // Both counts start from the first level: from level 120, the first census comes at 130 and
    // the second at 620, so the second round plays 490 levels and not 500.
    for (const int levels : {kFewLevels, kManyLevels}) {
        while (game.player.board().level < first + levels) {
            winLevel(game);
        }
        counts.push_back(census(game, first));
    }
    return counts;
}

} // namespace

void measureLongSession() {
    for (const GameUnderTest& subject : kGames) {
        const json counts = inFreshProcess([&subject] { return playLong(subject); });
        const json& early = counts.at(0);
        const json& late = counts.at(1);
        double more = 0;
        std::string remark;
        for (const char* kind : {"nodes", "tweens", "routines"}) {
            const int before = early.at(kind);
            const int after = late.at(kind);
            // A kind that shrank must not hide one that grew: 5 more nodes and 3 fewer tweens
            // count as 5.
            more += std::max(after - before, 0);
            remark += fmt::format("{}{} {} to {}", remark.empty() ? "" : ", ", kind, before, after);
        }
        printRow({fmt::format("10 to 500 levels of {}: more objects", subject.name), more, 0,
                  "{:.0f}", remark});
        const double before = early.at("memory");
        const double after = late.at("memory");
        // The growth in per cent of the early figure: 200 MB to 210 gives 5.
        printRow({fmt::format("10 to 500 levels of {}: more memory", subject.name),
                  (after / before - 1) * 100, 10, "{:.1f}%",
                  fmt::format("{:.0f} MB to {:.0f}", before, after)});
    }
}

} // namespace vialmix
