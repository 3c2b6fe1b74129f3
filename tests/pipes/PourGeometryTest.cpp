/*
 * Checks the picture of a pour against the scene's world coordinates: the tilted pipe's lip must
 * touch the stream, and the water must lie level and fill the glass. The test pours between the
 * two ends of the board for each skin and board size, and expectLipAtStream examines two moments
 * of each pour. lipOf finds the lip in the pixels of the mask picture, independently of the pivot
 * that the game turns the pipe around.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "core/state/PublicPara.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "pipes/PipePlayer.h"
#include "pipes/board/Water.h"
#include "platform/Bitmap.h"
#include "ui/theme/HudLayout.h"
#include "ui/water/WaterLine.h"

namespace vialmix {
namespace {

constexpr int kMostPipes = 15;

/// Where the top row of the mask's picture begins on that side, on the canvas.
Vec2 lipOf(const Pipe& pipe, bool right) {
    // Counts the transparent pixels at the left of the top row; the row must hold a pixel with an
    // alpha of at least 128 for the scan to end. The same margin serves both sides, which relies
    // on a symmetric mask, a node centred on x = 0 and one pixel per unit. With a half width of 60
    // and a margin of 12, the lips lie at -48 and 48.
    const Bitmap mask = pipe.maskImage->sprite().load().value();
    int margin = 0;
    while (mask.at(margin, 0).a < 128) {
        ++margin;
    }
    const Node& node = pipe.maskImage->node();
    const float x = node.rect().max.x - static_cast<float>(margin);
    return node.toWorld({right ? x : -x, node.rect().max.y});
}

void expectLipAtStream(const Pipe& source, const Pipe& target) {
    // A target in the right half is reached by tilting clockwise, which is a negative rotation, so
    // the right lip pours.
    const bool right = target.node().worldPosition().x > 0;
    EXPECT_EQ(source.node().rotation() < 0, right);

    const Rect stream = target.waterLine->stream->node().worldBounds();
    const Vec2 lip = lipOf(source, right);
    EXPECT_TRUE(target.waterLine->node().shown());
    EXPECT_LT(glm::distance(lip, Vec2(stream.centre().x, stream.max.y)), stream.width() / 2);

    // The front of the container is the topmost run and the back is the lowest.
    const Node& top = source.container.front()->node();
    EXPECT_NEAR(top.worldRotation(), 0, 0.01);
    EXPECT_GT(top.worldBounds().max.y, lip.y) << "the water does not reach the lip";
    // The opposite lip is the higher one in a tilted pipe; water up to there would close the whole
    // opening.
    EXPECT_LT(top.worldBounds().max.y, lipOf(source, !right).y) << "the water fills the mouth";

    const Rect inside = source.maskImage->node().worldBounds();
    const Rect bottom = source.container.back()->node().worldBounds();
    EXPECT_NEAR(bottom.min.y, inside.min.y, 0.1);
    // The lowest run must be at least as wide as the tilted inside, or gaps would show at its
    // corners.
    EXPECT_TRUE(bottom.min.x <= inside.min.x && bottom.max.x >= inside.max.x);

    const Rect glass = source.node().worldBounds();
    EXPECT_TRUE(glass.min.x > -kCanvasSize.x / 2 && glass.max.x < kCanvasSize.x / 2);
    // The canvas has its origin in the centre, so its top is at half its height. The glass has to
    // stay below the lower edge of the feature row.
    EXPECT_LT(glass.max.y,
              kCanvasSize.y / 2 + hud::kFeatureRow.position.y - hud::kFeatureRow.size.y / 2);
}

TEST(PourGeometry, TheLipMeetsTheStreamForEverySkinSideAndBoard) {
    PipePlayer player;
    player.start();
    for (int skin = 0; skin < ShopData::pipeSkinCount; ++skin) {
        dataManager().ShopData.SetCurrentPipeSkin(skin);
        EXPECT_EQ(player.game().board->pourPivotX, PublicPara::PipePivotXArr.at(skin));
        for (int pipes = 2; pipes <= kMostPipes; ++pipes) {
            for (const auto& [from, to] : {std::pair{1, pipes}, {pipes, 1}}) {
                SCOPED_TRACE(testing::Message() << "skin " << skin << ", " << from << " to " << to);
                Tubes tubes(pipes);
                tubes[from - 1] = {1, 2, 3, 4};
                // Varies the fill from one to four units: skin 0 with 2 pipes gives 1 + 2 % 4 = 3.
                // The colours differ, so one unit is poured at a time.
                tubes[from - 1].resize(1 + (pipes + skin) % kTubeCapacity);
                player.setBoard(tubes);
                player.pour(from, to);
                // The waits add up: the pour is examined after 0.22 s and again after 0.47 s.
                for (const double seconds : {0.22, 0.25}) {
                    player.wait(seconds);
                    expectLipAtStream(player.pipe(from), player.pipe(to));
                }
            }
        }
    }
}

} // namespace
} // namespace vialmix
