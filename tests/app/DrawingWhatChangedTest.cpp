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
constexpr int kPourFrames = 30;

/// The parameter is the setting that leads to one of the three games.
class DrawingWhatChanged : public testing::TestWithParam<const char*> {};

TEST_P(DrawingWhatChanged, GivesThePixelsOfDrawingAllInEveryFrameOfAPourAndOnEveryScreen) {
    Player player({GetParam()});
    player.bootAt(kLevel);
    TestScreen screen(Driver::kUsualSize);
    std::set<std::string> differing;
    int framesInParts = 0;
    const auto compare = [&](const std::string& scene) {
        const auto [count, drawn] = screen.pixelsUnlikeDrawingAll();
        framesInParts += drawn < 1 ? 1 : 0;
        if (count > 0) {
            differing.insert(fmt::format("{}: {} pixels", scene, count));
        }
    };
    const auto frames = [&](const std::string& scene, int count) {
        for (int frame = 0; frame < count; ++frame) {
            player.wait(1.0 / Driver::kFramesPerSecond);
            compare(fmt::format("{}, frame {}", scene, frame));
        }
    };
    compare("the board");
    const Move first = solve(player.position()).value().front();
    player.tube(first.from + 1);
    frames("a lift", 4);
    player.tube(first.to + 1);
    frames("a pour", kPourFrames);
    // Only the tubes of the pour change, so most of its frames keep to parts of the window.
    EXPECT_GT(framesInParts, kPourFrames / 2);
    player.waitUntilStill();
    visitEveryScreen(player, [&](const std::string& name) {
        frames(name + " opening", 3);
        player.wait(1);
        frames(name, 2);
    });
    EXPECT_THAT(differing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, DrawingWhatChanged,
                         testing::Values("version=2.0", kBallVersion, "water_group=5"));

} // namespace
} // namespace vialmix
