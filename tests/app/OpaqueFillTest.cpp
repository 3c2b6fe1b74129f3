/*
 * Compares normal drawing with drawing that blends everything, on the board, during a pour and on
 * every screen, for three game settings.
 */
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "rules/Solver.h"
#include "support/EveryScreen.h"
#include "support/Player.h"
#include "support/TestScreen.h"

namespace vialmix {
namespace {

using testing::IsEmpty;

/// Late enough for every feature's button.
constexpr int kLevel = 25;

/// The parameter is the setting that leads to one of the three games.
class OpaqueFill : public testing::TestWithParam<const char*> {};

TEST_P(OpaqueFill, DrawsTheSamePixelsAsBlendingEverythingOnEveryScreen) {
    Player player({GetParam()});
    player.bootAt(kLevel);
    TestScreen screen(Driver::kUsualSize);
    // Collects each scene that differs instead of stopping at the first, so one run names them
    // all.
    std::set<std::string> differing;
    const auto compare = [&](const std::string& scene) {
        if (const int count = screen.pixelsUnlikeBlendingAll(); count > 0) {
            differing.insert(fmt::format("{}: {} pixels", scene, count));
        }
    };
    compare("the board");
    // The solver's first move is sure to be legal. It counts tubes from 0 and the player from 1,
    // so a move from 0 to 3 taps 1 and 4.
    const Move first = solve(player.position()).value().front();
    player.tube(first.from + 1);
    player.tube(first.to + 1);
    // Long enough for the pour to begin, short enough to catch it under way.
    player.wait(0.3);
    compare("a pour");
    player.waitUntilStill();
    visitEveryScreen(player, [&](const std::string& name) {
        // Compared twice, since a screen may be see-through or moving while it opens.
        compare(name + " opening");
        player.wait(1);
        compare(name);
    });
    EXPECT_THAT(differing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, OpaqueFill,
                         testing::Values("version=2.0", kBallVersion, "water_group=5"));

} // namespace
} // namespace vialmix
