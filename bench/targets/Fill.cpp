#include <algorithm>
#include <cctype>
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

/// "The wheel" for "the wheel".
std::string capitalised(std::string text) {
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

/// The game at full size beside the floor in the same window, each frame drawing what changed
/// since the last, as the game does where the window keeps its frame.
class FilledGame {
public:
    explicit FilledGame(PixelSize size)
        : player({.overrides = {"network=online"}}, size),
          window_({.size = size, .offscreen = true}),
          floor_(window_, size),
          size_(size) {}

    /// Median milliseconds of a frame of the game, and of the floor timed just before; with
    /// `whole`, each frame of the game is drawn whole.
    json time(int frames, bool whole = false) {
        std::vector<double> floor(kTimedFrames);
        for (double& each : floor) {
            each = floor_.draw();
        }
        // The floor drew over the game's last frame.
        renderer_.forgetFrame();
        draw();
        std::vector<double> game(frames);
        std::vector<double> drawn(frames);
        for (std::size_t frame = 0; frame < game.size(); ++frame) {
            if (whole) {
                renderer_.forgetFrame();
            }
            game[frame] = draw();
            drawn[frame] = renderer_.drawnShare();
        }
        return {{"game", median(game)}, {"floor", median(floor)}, {"drawn", median(drawn)}};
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
        return wallTimeOfFrame(window_,
                               [this] { renderer_.draw(engine(), size_, window_.bufferAge()); });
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
    json times{{"board", game.time(kTimedFrames, true)}};

    const Move first = solve(game.player.position()).value().front();
    game.player.tube(first.from + 1);
    game.player.tube(first.to + 1);
    game.run(kPourStart);
    times["pour"] = game.time(kTimedFrames);
    game.player.waitUntilStill();

    for (const auto& [view, button] : kSessionViews) {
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
    const double drawn = times.at("drawn");
    printRow({what, game / floor, most, "{:.2f}x",
              fmt::format("{:.1f} ms against {:.1f}; {:.0f}% of the window drawn; load {:.1f}",
                          game, floor, drawn * 100, load)});
}

} // namespace

void measureFill() {
    for (const PixelSize size : kSizes) {
        const double load = loadAverage();
        const json times = inFreshProcess([size] { return timeFrames(size); });
        const std::string at = fmt::format("at {}x{}", size.width, size.height);
        printRatio(fmt::format("A board frame {}, drawn whole, against the floor", at),
                   times.at("board"), kMostForBoard, load);
        printRatio(fmt::format("A pour's frame {}, against the floor", at), times.at("pour"),
                   kMostForPour, load);
        for (std::size_t index = 0; index < std::size(kSessionViews); ++index) {
            const std::string view = capitalised(kSessionViews[index].first);
            printRatio(fmt::format("{} standing {}, against the floor", view, at),
                       times.at("views").at(index), kMostForView, load);
        }
        for (std::size_t index = 0; index < std::size(kSessionViews); ++index) {
            const json& view = times.at("views").at(index);
            printRow({fmt::format("{} opening {}: uploaded first",
                                  capitalised(kSessionViews[index].first), at),
                      view.at("first"), kNoTarget, "{:.1f} MB",
                      fmt::format("to textures in its first frame; the most in a frame {:.1f} MB",
                                  view.at("most").get<double>())});
        }
    }
}

} // namespace vialmix
