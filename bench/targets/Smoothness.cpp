/*
 * Plays a scripted session in the real game at three window sizes and reports its frame times. For
 * each size a child process first plays the session under the test driver and writes every tap and
 * pause down as steps. `play` then sends those steps to the real program, blind to what it shows,
 * and collects frame times moment by moment. The saved level afterwards proves whether the taps
 * took effect. `measureSmoothness` prints the worst frame, the 99th percentile and the processor
 * use.
 */
#include <algorithm>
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
#include "tools/driver/Survey.h"

namespace vialmix {
namespace {

using nlohmann::json;
using Kind = ProbeOrder::Kind;

constexpr PixelSize kSmallSize{540, 960};
constexpr PixelSize kPhoneSize{1080, 1920};
// The largest size has no targets; its rows are there to be read.
constexpr PixelSize kSizes[] = {kSmallSize, kPhoneSize, {1440, 3200}};
// Milliseconds.
constexpr double kWorstAtSmallSize = 33;
constexpr double kWorstAtPhoneSize = 50;
constexpr double kPercentileAtPhoneSize = 20;
// Seconds.
constexpr double kUntilBoardIsStill = 5;
constexpr double kBetweenTaps = 0.15;
constexpr double kPourTimePerUnit = 0.6;
constexpr double kPourTimeBesides = 0.6;
// How long the rehearsal waits between two looks at the screen.
constexpr double kGlance = 0.25;
/// The real program is given this much longer than the driver needed before each tap.
constexpr double kSlack = 0.4;
constexpr double kNextLevelTime = 3;
constexpr double kViewTime = 2;
constexpr double kClosingTime = 1.5;
// At 0.25 s each, the rehearsal gives up after 30 s.
constexpr int kMostGlances = 120;

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A tap, or the back key when it has no point, then a pause. Steps of one moment are timed
/// together.
json step(std::string_view moment, std::optional<glm::ivec2> pixel, double pauseAfter) {
    // A step without "x" and "y" is the back key; `play` tells the two kinds apart by that alone.
    json made{{"moment", moment}, {"pause", pauseAfter}};
    if (pixel) {
        made["x"] = pixel->x;
        made["y"] = pixel->y;
    }
    return made;
}

/// Plays the session under the driver at that size, and writes down what the real program is to
/// be told. `folder` receives the data with which it starts.
json rehearse(PixelSize size, const std::string& folder) {
    const Viewport viewport(size);
    const auto pixelOf = [&viewport](Vec2 world) { return glm::ivec2(viewport.toPixel(world)); };
    Player player({.overrides = {"network=online"}}, size);
    const int level = fourteenPipeLevel();
    player.bootAt(level);
    // The data is copied between two runs of the driver, so the rehearsal and the real program
    // both start from the same saved state. That state must match, or the recorded points and
    // pauses would not fit.
    player.quit();
    std::filesystem::copy(player.folder.path(), folder);
    player.relaunch();
    player.boot();

    json steps;
    const std::vector<Move> solution = solve(player.position()).value();
    for (std::size_t index = 0; index < solution.size(); ++index) {
        const Move& move = solution[index];
        // The first pour is timed as a moment of its own. All later pours share a name with the
        // taps that follow the win, so they form one moment.
        const char* moment = index == 0 ? "a pour" : "the win";
        for (const int container : {move.from, move.to}) {
            const Node& node = *Game::current()->containerNode(container);
            steps.push_back(step(moment, pixelOf(node.worldBounds().centre()), kBetweenTaps));
        }
        // The second tap starts the pour, so its short pause gives way to the pour's length: three
        // units make 0.6 + 3 * 0.6 = 2.4 s.
        steps.back()["pause"] = kPourTimeBesides + kPourTimePerUnit * move.count;
        // The driver makes the same move at once, so that the next points are read from the board
        // as it will then be.
        player.tube(move.from + 1);
        player.tube(move.to + 1);
        player.waitUntilStill();
    }
    // What follows the win, until the next board stands.
    double since = 0;
    bool tapped = false;
    // Several buttons may have to be tapped before the next level. The loop ends after at least
    // one tap and four playable glances in a row, so a board seen for a moment between two screens
    // does not count.
    for (int glance = 0, calm = 0; !tapped || calm < 4; ++glance) {
        if (glance == kMostGlances) {
            throw std::runtime_error("no way to the next level\n" + player.describeScreen());
        }
        player.wait(kGlance);
        since += kGlance;
        for (const char* button : kWaysOn) {
            if (const std::optional<Vec2> point = reachableButtonPoint(button)) {
                // The time spent waiting for the button belongs to the pause after the previous
                // tap. A button found at the fourth glance adds 1.0 s and the slack, 1.4 s in all.
                steps.back()["pause"] = steps.back()["pause"].get<double>() + since + kSlack;
                // The pause of 0 is a placeholder: the next button adds its waiting time to it, or
                // the lines after the loop replace it.
                steps.push_back(step("the win", pixelOf(*point), 0));
                player.tap(button);
                since = 0;
                tapped = true;
                break;
            }
        }
        calm = isPlayable(player) ? calm + 1 : 0;
    }
    // Which tap led to the next level is known only now, so the last step gets its name and its
    // pause afterwards.
    steps.back()["moment"] = "the next level's start";
    steps.back()["pause"] = kNextLevelTime;
    player.wait(kNextLevelTime);
    for (const auto& [view, button] : kSessionViews) {
        const std::optional<Vec2> point = reachableButtonPoint(button);
        if (!point) {
            throw std::runtime_error(
                fmt::format("no way to {}\n{}", view, player.describeScreen()));
        }
        steps.push_back(step(fmt::format("opening {}", view), pixelOf(*point), kViewTime));
        steps.push_back(step(fmt::format("closing {}", view), std::nullopt, kClosingTime));
        player.tap(button);
        player.wait(kViewTime);
        // This is kept for the error below, because by then the back key has changed the screen.
        const std::string opened = player.describeScreen();
        player.back();
        player.wait(kClosingTime);
        // The button can be tapped again only when nothing covers it. A view left open would
        // swallow the real program's later taps as well.
        if (!player.canTap(button)) {
            throw std::runtime_error(fmt::format("back did not close {}\n{}\nbefore:\n{}", view,
                                                 player.describeScreen(), opened));
        }
    }
    player.quit();
    return {{"level", level}, {"steps", steps}};
}

int levelPlayingIn(const std::string& folder) {
    // A child opens the store, as the platform would otherwise leave its state in the process from
    // which later rehearsals are forked.
    return inFreshProcess([&folder] {
        const Platform platform({.dataDir = folder, .headless = true});
        return secretStore().getInt(kLevelPlayingKey);
    });
}

struct Moment {
    std::string name;
    double worst = 0;
};

struct Session {
    std::vector<double> frames;
    std::vector<Moment> moments;
    /// Of the machine's processor time while the real program played.
    double stolen = 0;
    /// The real program's processor time, all threads, over the wall time of the session.
    double cores = 0;
    // The load average of the last minute, read while the game is still open.
    double load = 0;
};

Session play(PixelSize size) {
    const TempFolder folder;
    const std::string data = folder.path() + "/data";
    // The rehearsal draws and shapes text, so it runs in a child. It writes the starting data to
    // `data` and returns the plan.
    const json plan = inFreshProcess([&] { return rehearse(size, data); });
    const json& steps = plan.at("steps");
    Session session;
    const ProcessorTimes start = processorTimes();
    {
        ProbedProgram game("vialmix", {"--data", data, "--set", "network=online", "--size",
                                       fmt::format("{}x{}", size.width, size.height)});
        pause(kUntilBoardIsStill);
        // The result is thrown away: it holds the frames of the launch and the loading, which are
        // not part of the session.
        game.takeFrameTimes();
        const ProbeReading first = game.order();
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const json& each = steps[index];
            if (each.contains("x")) {
                game.order({Kind::Tap, each.at("x"), each.at("y")});
            } else {
                game.order({Kind::Back});
            }
            pause(each.at("pause"));
            const std::string moment = each.at("moment");
            // Times are fetched only when the name changes. For "a pour", "a pour", "the win", the
            // first step moves straight on and the second takes the frames of both.
            if (index + 1 < steps.size() && steps[index + 1].at("moment") == moment) {
                continue;
            }
            const std::vector<double> frames = game.takeFrameTimes();
            session.frames.insert(session.frames.end(), frames.begin(), frames.end());
            session.moments.push_back(
                {moment, frames.empty() ? 0 : *std::ranges::max_element(frames)});
        }
        const ProbeReading last = game.order();
        // Three seconds of processor time in a session of 60 s give 0.05 cores.
        session.cores =
            (last.cpuSeconds - first.cpuSeconds) / (last.wallSeconds - first.wallSeconds);
        session.load = loadAverage();
    }
    session.stolen = stolenShareSince(start);
    // The game has ended by now, so its data can be read. The check also assures the caller of at
    // least one frame, which its search for the worst one needs.
    if (session.frames.empty() || levelPlayingIn(data) <= plan.at("level").get<int>()) {
        throw std::runtime_error("the game did not keep up with the taps; is the machine busy?");
    }
    return session;
}

} // namespace

void measureSmoothness() {
    for (const PixelSize size : kSizes) {
        const Session session = play(size);
        const bool phone = size == kPhoneSize;
        const bool small = size == kSmallSize;
        const double worst = *std::ranges::max_element(session.frames);
        const auto worstMoments = [&] {
            // The session is constant, so a copy is sorted, worst first. Two moments are always
            // there: the first pour and the next level's start come from every rehearsal.
            std::vector<Moment> moments = session.moments;
            std::ranges::sort(moments, std::greater(), &Moment::worst);
            return fmt::format("{} {:.0f}, {} {:.0f}", moments.at(0).name, moments.at(0).worst,
                               moments.at(1).name, moments.at(1).worst);
        };
        const std::string name = fmt::format("Scripted session at {}x{}", size.width, size.height);
        // 1080x1920 gets 50 ms, 540x960 gets 33 ms, and 1440x3200 gets no target.
        const double most = phone ? kWorstAtPhoneSize : small ? kWorstAtSmallSize : kNoTarget;
        printRow({name + ": worst frame", worst, most, "{:.0f} ms",
                  fmt::format("of {}; {}", session.frames.size(), worstMoments())});
        printRow({name + ": 99th percentile", percentile(session.frames, 0.99),
                  phone ? kPercentileAtPhoneSize : kNoTarget, "{:.1f} ms",
                  fmt::format("median {:.1f} ms; the host took {:.0f}% of the processors' time",
                              median(session.frames), session.stolen * 100)});
        printRow({name + ": processor cores", session.cores, kNoTarget, "{:.2f}",
                  fmt::format("all threads, over the session's wall time; load {:.1f} at its end",
                              session.load)});
    }
}

} // namespace vialmix
