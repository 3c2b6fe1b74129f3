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
    int compared = 0;
    int framesInParts = 0;
    const auto frames = [&](const std::string& scene, int count) {
        for (int frame = 0; frame < count; ++frame) {
            player.wait(1.0 / Driver::kFramesPerSecond);
            const TestScreen::Comparison drawn = screen.compareWithPlainDrawing();
            compared += drawn.compared ? 1 : 0;
            framesInParts += drawn.drawnShare < 1 ? 1 : 0;
            if (drawn.differingPixels > 0) {
                differing.insert(
                    fmt::format("{}, frame {}: {} pixels", scene, frame, drawn.differingPixels));
            }
        }
    };
    frames("the board", 2);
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
        frames(name, 8);
    });
    EXPECT_THAT(differing, IsEmpty());
    EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Games, DrawingWhatChanged,
                         testing::Values("version=2.0", kBallVersion, "water_group=5"));

} // namespace
} // namespace vialmix
