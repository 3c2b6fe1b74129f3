/*
 * Measures the real game as a separate program: its launch, its idle and minimised costs, and its
 * peak memory in play. `SavedPlayer` first rehearses in a child process, which leaves saved data
 * in two folders and a plan of taps. Launches then use the one folder, and the other stays
 * untouched to restore it from. `measureLaunch` sets the game's first frame against that of a
 * baseline program, and `measurePlay` wins a level by timed taps and compares the memory. The
 * probe supplies the readings, mostly used as differences between two moments.
 */
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "core/state/GameState.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Node.h"
#include "platform/Preferences.h"
#include "rules/Solver.h"
#include "targets/MeasuredGame.h"
#include "targets/Measurements.h"
#include "targets/ProbedProgram.h"
#include "targets/Processes.h"
#include "targets/Table.h"

namespace vialmix {
namespace {

using nlohmann::json;
using Kind = ProbeOrder::Kind;

// An odd number, so that the median is one of the launches and not the mean of two.
constexpr int kLaunches = 21;
// Seconds.
constexpr double kUntilBoardIsStill = 5;
// Each reading is itself an order to the program; a long wait keeps the share of that small.
constexpr double kStillTime = 10;
constexpr double kBetweenTaps = 0.15;
constexpr double kPourTimePerUnit = 0.6;
constexpr double kPourTimeBesides = 0.6;
constexpr double kWinTime = 6;
constexpr double kMinimisedTime = 3;
/// Level 1 of a fresh install shows its tutorial hand this long after the launch.
constexpr double kUntilTutorial = 8;
constexpr double kTutorialTime = 8;
// In percent of one core.
constexpr double kMostForTutorial = 15;
constexpr PixelSize kUsualSize{kProbedWidth, kProbedHeight};
/// A phone's, of the same shape.
constexpr PixelSize kPhoneSize{1080, 1920};

std::string sizeText(PixelSize size) {
    return fmt::format("{}x{}", size.width, size.height);
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// The data folder of someone who has come as far as a 14-pipe level.
class SavedPlayer {
public:
    // The rehearsal runs in a child, so this process stays as fresh as `inFreshProcess` asks. What
    // the child sets in memory is lost: only the files and the returned plan remain.
    SavedPlayer() : plan_(inFreshProcess([this] { return rehearse(); })) {}

    ProbedProgram launch(PixelSize size = kUsualSize) const {
        // A `ProbedProgram` cannot be copied. The braces build it directly in the caller's
        // variable.
        return {"vialmix",
                {"--data", folder_.path(), "--set", "network=online", "--size", sizeText(size)}};
    }

    /// By taps, in real time, in a window of the same shape as the usual one.
    void winLevel(ProbedProgram& game, PixelSize size = kUsualSize) const {
        // The plan holds points of the world, not pixels, so one rehearsal serves both window
        // sizes.
        const Viewport viewport(size);
        for (const json& move : plan_.at("moves")) {
            for (const char* end : {"from", "to"}) {
                const Vec2 world(move.at(end).at(0).get<float>(), move.at(end).at(1).get<float>());
                const glm::ivec2 pixel(viewport.toPixel(world));
                game.order({Kind::Tap, pixel.x, pixel.y});
                pause(kBetweenTaps);
            }
            // The wait grows with the amount poured, since the next tap may need the same pipe.
            // Two units give 0.6 + 2 * 0.6 = 1.8 s.
            pause(kPourTimeBesides + kPourTimePerUnit * move.at("units").get<int>());
        }
        pause(kWinTime);
    }

    /// Puts back the data as the rehearsal left it.
    void restore() const {
        // A won level moves the saved data on, and the planned moves fit only the level they were
        // made for. The old folder goes first, so that files added during play do not survive.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::copy(pristine_.path(), folder_.path(),
                              std::filesystem::copy_options::recursive);
    }

    /// Ask when the game has ended.
    bool hasWon() const {
        // The saved level passes the planned one only if every pour was accepted. The store is
        // opened in a child, which keeps this process clear of the platform's state for later
        // measurements.
        return plan_.at("level") < inFreshProcess([this] {
                   const Platform platform({.dataDir = folder_.path(), .headless = true});
                   return secretStore().getInt(kLevelPlayingKey);
               });
    }

private:
    /// Fills the folder, and notes where the taps of a solution go.
    json rehearse() const {
        Player player;
        const int level = fourteenPipeLevel();
        player.bootAt(level);
        // Gives the middle of a pipe in world units. All points are read from the first board, so
        // the plan relies on the pipes resting in the same places throughout the level.
        const auto pointOf = [](int container) {
            const Vec2 centre = Game::current()->containerNode(container)->worldBounds().centre();
            return json{centre.x, centre.y};
        };
        json plan{{"level", level}};
        const std::vector<Move> solution = solve(player.position()).value();
        for (const Move& move : solution) {
            plan["moves"].push_back(
                {{"from", pointOf(move.from)}, {"to", pointOf(move.to)}, {"units", move.count}});
        }
        // The game quits before its folder is copied, so that the copy is not taken while it may
        // still write.
        player.quit();
        std::filesystem::copy(player.folder.path(), pristine_.path(),
                              std::filesystem::copy_options::recursive);
        restore();
        return plan;
    }

    // The order of these members matters. They are built from the top down, and building `plan_`
    // runs the rehearsal, which fills both folders.
    TempFolder pristine_;
    TempFolder folder_;
    json plan_;
};

struct LaunchTimes {
    std::vector<double> wall;
    std::vector<double> cpu;

    // Both figures were taken when the program drew its first frame, so it does not matter how
    // long it runs on before this call.
    void add(const ProbedProgram& program) {
        wall.push_back(program.firstFrame().wallSeconds * 1000);
        cpu.push_back(program.firstFrame().cpuSeconds * 1000);
    }
};

void measureStillBoard(ProbedProgram& game) {
    const ProbeReading before = game.order();
    pause(kStillTime);
    const ProbeReading after = game.order();
    // The probe's own clock gives the span, because a pause can last longer than asked. With 0.15
    // s of processor time in 10 s, the share is 1.5%.
    const double seconds = after.wallSeconds - before.wallSeconds;
    printRow({"Still board: frames a second", (after.frames - before.frames) / seconds, 2, "{:.1f}",
              fmt::format("over {:.0f} s", seconds)});
    printRow({"Still board: share of a core",
              (after.cpuSeconds - before.cpuSeconds) / seconds * 100, 2, "{:.1f}%",
              "all threads, with the sound mixer"});
}

void measureMinimised(const SavedPlayer& player) {
    ProbedProgram game = player.launch();
    game.order({Kind::Minimise});
    // A frame may have been under way.
    pause(kBetweenTaps);
    // The count starts only now, so that a frame begun before the window was minimised is not held
    // against the target of 0.
    const int before = game.order().frames;
    pause(kMinimisedTime);
    printRow({"Minimised window: frames", static_cast<double>(game.order().frames - before), 0,
              "{:.0f}", "while the boot scene moves and the game loads"});
}

/// On the first board of a fresh install, which a moving hand keeps drawing.
void measureTutorialHand() {
    // An empty folder makes this a first launch, unlike the saved player's, which would open a
    // later level without the tutorial.
    const TempFolder folder;
    ProbedProgram game("vialmix", {"--data", folder.path(), "--set", "network=online", "--size",
                                   sizeText(kUsualSize)});
    pause(kUntilTutorial);
    const ProbeReading before = game.order();
    pause(kTutorialTime);
    const ProbeReading after = game.order();
    const double seconds = after.wallSeconds - before.wallSeconds;
    printRow({"Level 1's tutorial hand: share of a core",
              (after.cpuSeconds - before.cpuSeconds) / seconds * 100, kMostForTutorial, "{:.1f}%",
              fmt::format("{:.1f} frames a second; load {:.1f}",
                          (after.frames - before.frames) / seconds, loadAverage())});
}

} // namespace

void measureLaunch() {
    const SavedPlayer player;
    for (const PixelSize size : {kUsualSize, kPhoneSize}) {
        LaunchTimes game;
        LaunchTimes baseline;
        for (int launch = 0; launch < kLaunches; ++launch) {
            // Baseline and game take turns, so a slow spell of the machine weighs on both. Each
            // program is a temporary that ends with its statement, so the two never run side by
            // side.
            baseline.add(ProbedProgram("vialmix-baseline", {sizeText(size)}));
            game.add(player.launch(size));
        }
        printRow({fmt::format("Launch to first frame{}, against the baseline",
                              size == kUsualSize ? "" : " at " + sizeText(size)),
                  median(game.wall) / median(baseline.wall), 2, "{:.2f}x",
                  fmt::format("{:.0f} ms against {:.0f}; processor time {:.0f} ms against {:.0f}",
                              median(game.wall), median(baseline.wall), median(game.cpu),
                              median(baseline.cpu))});
    }
}

void measurePlay() {
    const SavedPlayer player;
    measureMinimised(player);
    measureTutorialHand();
    for (const PixelSize size : {kUsualSize, kPhoneSize}) {
        // The previous size's win is still in the folder, and so is whatever the minimised game
        // saved.
        player.restore();
        double peak = 0;
        {
            ProbedProgram game = player.launch(size);
            pause(kUntilBoardIsStill);
            if (size == kUsualSize) {
                measureStillBoard(game);
            }
            player.winLevel(game, size);
            // This is read while the program still runs, since the kernel drops its memory figures
            // when it ends. The inner block then closes the game before `hasWon` opens its data.
            peak = game.peakMegabytes();
        }
        // Without a win the peak would describe only part of a level, so no row is printed for it.
        if (!player.hasWon()) {
            throw std::runtime_error(
                "the game did not keep up with the taps; is the machine busy?");
        }
        const double baseline = ProbedProgram("vialmix-baseline", {sizeText(size)}).peakMegabytes();
        printRow({fmt::format("Peak memory in play{}, against the baseline",
                              size == kUsualSize ? "" : " at " + sizeText(size)),
                  peak / baseline, 1.8, "{:.2f}x",
                  fmt::format("{:.0f} MB against {:.0f}; a 14-pipe level, won", peak, baseline)});
    }
}

} // namespace vialmix
