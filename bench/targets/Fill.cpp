#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Engine.h"
#include "rules/Solver.h"
#include "targets/FloorFrame.h"
#include "targets/MeasuredGame.h"
#include "targets/Measurements.h"
#include "targets/OwnWork.h"
#include "targets/Processes.h"
#include "targets/Table.h"

namespace vialmix {
namespace {

using nlohmann::json;

constexpr PixelSize kSizes[] = {{540, 960}, {1080, 1920}, {1440, 3200}};
constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
constexpr int kTimedFrames = 40;
/// Drawn before a view is timed, so that it stands with all its pictures sharp.
constexpr int kOpeningFrames = 150;
constexpr int kClosingFrames = 90;
/// The first frames of a pour lift the liquid; those that follow stream it.
constexpr int kPourStart = 8;
// Against the floor.
constexpr double kMostForBoard = 1.5;
constexpr double kMostForPour = 0.5;
constexpr double kMostForView = 2;

constexpr std::pair<const char*, const char*> kViews[] = {{"The wheel", "spinBtn"},
                                                          {"The skin shop", "OpenShopView"},
                                                          {"The daily calendar", "DailyChallenge"},
                                                          {"The battle lobby", "battleBtn"}};

/// The game at full size, drawn in every frame, beside the floor in the same window.
class FilledGame {
public:
    explicit FilledGame(PixelSize size)
        : player({.overrides = {"network=online"}}, size),
          window_({.size = size, .offscreen = true}),
          floor_(window_, size),
          size_(size) {}

    /// Median milliseconds of a frame of the game, and of the floor timed just before.
    json time(int frames) {
        std::vector<double> floor(kTimedFrames);
        for (double& each : floor) {
            each = floor_.draw();
        }
        std::vector<double> game(frames);
        for (double& each : game) {
            each = draw();
        }
        return {{"game", median(game)}, {"floor", median(floor)}};
    }

    /// Returns the megabytes that each frame gave to textures.
    std::vector<double> run(int frames) {
        std::vector<double> uploaded(frames);
        for (double& each : uploaded) {
            const double before = bytesUploaded();
            draw();
            each = (bytesUploaded() - before) / (1 << 20);
        }
        return uploaded;
    }

    Player player;

private:
    double draw() {
        player.wait(kFrame);
        return wallTimeOfFrame(window_, [this] { renderer_.draw(engine(), size_); });
    }

    Window window_;
    FloorFrame floor_;
    Renderer renderer_;
    PixelSize size_;
};

json timeFrames(PixelSize size) {
    // The driver's rasterising threads, as a player's game has them.
    unsetenv("LP_NUM_THREADS");
    FilledGame game(size);
    game.player.bootAt(fourteenPipeLevel());
    game.run(kClosingFrames);
    json times{{"board", game.time(kTimedFrames)}};

    const Move first = solve(game.player.position()).value().front();
    game.player.tube(first.from + 1);
    game.player.tube(first.to + 1);
    game.run(kPourStart);
    times["pour"] = game.time(kTimedFrames);
    game.player.waitUntilStill();

    for (const auto& [view, button] : kViews) {
        game.player.tap(button);
        const std::vector<double> uploaded = game.run(kOpeningFrames);
        json standing = game.time(kTimedFrames);
        standing["first"] = uploaded.front();
        standing["most"] = std::ranges::max(uploaded);
        times["views"].push_back(standing);
        game.player.back();
        game.run(kClosingFrames);
    }
    return times;
}

void printRatio(const std::string& what, const json& times, double most, double load) {
    const double game = times.at("game");
    const double floor = times.at("floor");
    printRow({what, game / floor, most, "{:.2f}x",
              fmt::format("{:.1f} ms against {:.1f}; load {:.1f}", game, floor, load)});
}

} // namespace

void measureFill() {
    for (const PixelSize size : kSizes) {
        const double load = loadAverage();
        const json times = inFreshProcess([size] { return timeFrames(size); });
        const std::string at = fmt::format("at {}x{}", size.width, size.height);
        printRatio(fmt::format("A board frame {}, against the floor", at), times.at("board"),
                   kMostForBoard, load);
        printRatio(fmt::format("A pour's frame {}, against the floor", at), times.at("pour"),
                   kMostForPour, load);
        for (std::size_t index = 0; index < std::size(kViews); ++index) {
            printRatio(fmt::format("{} standing {}, against the floor", kViews[index].first, at),
                       times.at("views").at(index), kMostForView, load);
        }
        for (std::size_t index = 0; index < std::size(kViews); ++index) {
            const json& view = times.at("views").at(index);
            printRow({fmt::format("{} opening {}: uploaded first", kViews[index].first, at),
                      view.at("first"), kNoTarget, "{:.1f} MB",
                      fmt::format("to textures in its first frame; the most in a frame {:.1f} MB",
                                  view.at("most").get<double>())});
        }
    }
}

} // namespace vialmix
