/*
 * Finds the heaviest frame that follows the start of a level or the opening of a screen, and sets
 * it against a frame's budget. Each sample comes from a game launched anew in its own process,
 * because a second opening in the same game could reuse what the first had loaded. Only numbers
 * and names return to the parent, which takes medians and prints the rows.
 */
#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "targets/MeasuredGame.h"
#include "targets/Measurements.h"
#include "targets/Processes.h"
#include "targets/Table.h"
#include "ui/views/ScreenDirectory.h"

namespace vialmix {
namespace {

constexpr double kFrameBudgetMs = 16;
constexpr int kLaunchesEach = 3;
/// Long enough for what a screen shows only after its intro.
constexpr double kWatchedSeconds = 4;
constexpr std::size_t kScreensListed = 3;

/// The median, over several launches, of the heaviest frame that follows `action` on a still board.
double costOf(const GameUnderTest& subject, const std::function<void()>& action) {
    std::vector<double> costs;
    costs.reserve(kLaunchesEach);
    for (int launch = 0; launch < kLaunchesEach; ++launch) {
        // The game is built, settled and measured inside the child, so only the cost comes back.
        // Costs of 14, 30 and 15 ms give 15, so one disturbed launch does not decide the result.
        costs.push_back(inFreshProcess([&] {
            MeasuredGame game(subject);
            game.enter();
            return game.heaviestFrame(kWatchedSeconds, action);
        }));
    }
    return median(costs);
}

// The names are asked for in a child with a booted game, so the measuring process itself never
// holds one.
std::vector<std::string> screensOf(const GameUnderTest& subject) {
    return inFreshProcess([&subject] {
        Player player({subject.setting});
        player.bootAt(fourteenPipeLevel());
        return ScreenDirectory::names();
    });
}

} // namespace

void measureLevelStarts() {
    for (const GameUnderTest& subject : kGames) {
        const double restart = costOf(subject, [] { Game::current()->startLevel(); });
        // There is no enter() here: the constructor stops before the game's scene is built, so the
        // watched seconds include the building.
        const double scene = inFreshProcess(
            [&] { return MeasuredGame(subject).heaviestFrame(kWatchedSeconds, {}); });
        printRow({fmt::format("Starting a level of 14 {}", subject.name), restart, kFrameBudgetMs,
                  "{:.1f} ms",
                  fmt::format("the first of a launch, with its whole scene: {:.0f} ms", scene)});
    }
}

void measureScreens() {
    for (const GameUnderTest& subject : kGames) {
        std::vector<std::pair<double, std::string>> costs;
        for (const std::string& name : screensOf(subject)) {
            costs.emplace_back(costOf(subject, [&name] { ScreenDirectory::open(name); }), name);
        }
        // Pairs compare by cost first, so the dearest screen leads, and equal costs fall back on
        // the name.
        std::ranges::sort(costs, std::greater());
        std::string remark = fmt::format("the worst of {}:", costs.size());
        for (std::size_t i = 0; i < costs.size(); ++i) {
            // The three dearest are listed whatever they cost, and beyond them each one over the
            // budget: of 30, 20, 17, 16.5 and 9 ms, the first four are named.
            if (i < kScreensListed || costs[i].first > kFrameBudgetMs) {
                remark +=
                    fmt::format("{} {} {:.1f}", i > 0 ? "," : "", costs[i].second, costs[i].first);
            }
        }
        printRow({fmt::format("First opening of a view or form: {}", subject.name),
                  costs.at(0).first, kFrameBudgetMs, "{:.1f} ms", remark});
    }
}

} // namespace vialmix
