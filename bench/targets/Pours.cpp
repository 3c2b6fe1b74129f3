/*
 * Times the frames in which three pours run at once, and counts their draw calls. A child process
 * solves the level, then in each round plays up to a position with three independent moves, starts
 * them all and records frames while they flow. It lets the board settle and starts the level
 * again, so that one solution serves all rounds. The figures come back as JSON, and the parent
 * prints them against their targets.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "rules/Solver.h"
#include "targets/MeasuredGame.h"
#include "targets/Measurements.h"
#include "targets/Processes.h"
#include "targets/Table.h"

namespace vialmix {
namespace {

// With 50 frames each this gives 2000 frames, so about 20 lie above the 99th percentile.
constexpr int kRounds = 40;
/// The shortest pour takes 60 frames, and the first one has a start of 8.
constexpr int kFramesInFlight = 50;
constexpr std::size_t kPours = 3;

/// Legal moves that share no pipe.
std::vector<Move> separateMoves(const Board& board) {
    // Moves are taken in the order in which the board lists them, and each one blocks both of its
    // pipes. From 0 to 2, 0 to 3 and 1 to 4, the second is skipped because pipe 0 is busy.
    std::vector<Move> moves;
    std::vector<bool> busy(board.size());
    for (const Move& move : board.legalMoves()) {
        if (moves.size() < kPours && !busy[move.from] && !busy[move.to]) {
            busy[move.from] = busy[move.to] = true;
            moves.push_back(move);
        }
    }
    return moves;
}

/// Plays the solution up to the first position that allows three pours at once, and starts them.
void startPours(Player& player, const std::vector<Move>& solution) {
    // The position is tested before `next` is, so the one after the last move still gets its
    // chance, and the end is never dereferenced. The player counts pipes from 1, the moves from 0.
    for (auto next = solution.begin(); separateMoves(player.position()).size() < kPours; ++next) {
        if (next == solution.end()) {
            throw std::runtime_error("the level never allows three pours at once");
        }
        player.move(next->from + 1, next->to + 1);
    }
    // The same moves are played on a copy of the board. A tap that the game ignored leaves the two
    // positions different, and the round would then time fewer than three pours.
    Board expected = player.position();
    for (const Move& move : separateMoves(expected)) {
        player.tube(move.from + 1);
        player.tube(move.to + 1);
        expected.play(move.from, move.to);
    }
    if (player.position() != expected) {
        throw std::runtime_error("a pour was refused");
    }
}

nlohmann::json timePours() {
    MeasuredGame game(kPipeGame);
    game.enter();
    const std::vector<Move> solution = solve(game.player.position()).value();
    std::vector<double> frames;
    int drawCalls = 0;
    for (int round = 0; round < kRounds; ++round) {
        startPours(game.player, solution);
        // Only these frames are recorded. The moves that lead up to the pours and the settling
        // afterwards stay out of the figures.
        for (int frame = 0; frame < kFramesInFlight; ++frame) {
            frames.push_back(game.frame());
            drawCalls = std::max(drawCalls, game.drawCalls());
        }
        // The pours must end before the level starts again, or they would run on into the next
        // round.
        game.player.waitUntilStill();
        Game::current()->startLevel();
        game.enter();
    }
    return {{"frames", frames}, {"drawCalls", drawCalls}};
}

} // namespace

void measurePours() {
    // The work runs in a child, so its frames and draw calls can reach this process only through
    // the returned JSON.
    const nlohmann::json result = inFreshProcess(timePours);
    const std::vector<double> frames = result.at("frames");
    printRow({"Three pours on 14 pipes: median frame", median(frames), 0.5, "{:.2f} ms",
              fmt::format("of {} frames", frames.size())});
    printRow({"Three pours on 14 pipes: 99th percentile", percentile(frames, 0.99), 2, "{:.2f} ms",
              fmt::format("the worst took {:.2f} ms", percentile(frames, 1))});
    printRow({"Three pours on 14 pipes: draw calls", result.at("drawCalls"), 25, "{:.0f}",
              "the most in a frame"});
}

} // namespace vialmix
