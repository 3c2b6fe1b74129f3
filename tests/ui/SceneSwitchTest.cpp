/*
 * Plays the whole game through a simulated player to check waterBtn, which swaps the ball game and
 * the pipe game. The tests follow a swap made while a pour is under way, measure which buttons the
 * sliding caption covers, and play up to the level that grants the button. Nearly every step is a
 * tap followed by a wait, because the game moves on only while the player waits.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "support/AnalyticsEvents.h"
#include "support/Player.h"

namespace vialmix {
namespace {

TEST(SceneSwitch, TakesASecondTapWhileTheButtonIsOutAndSurvivesMovesInFlight) {
    Player player;
    player.bootAt(8);
    player.tap("waterBtn");
    player.wait(3.7);
    player.tap("waterBtn");
    player.wait(1.5);
    ASSERT_TRUE(Game::currentIs(GameKind::Pipes));

    for (const GameKind next : {GameKind::Balls, GameKind::Pipes}) {
        player.tube(1);
        // Tubes are numbered from 1, so the size of the board names its last tube. The pour into
        // it is still in flight when the swap begins, and the check after the swap wants that tube
        // empty on the new board.
        player.tube(static_cast<int>(player.board().tubes.size()));
        ASSERT_TRUE(player.board().moving);
        player.tap("waterBtn");
        player.wait(0.2);
        EXPECT_FALSE(player.canTap("waterBtn")) << "the cover takes the taps";
        player.wait(1.5);
        ASSERT_TRUE(Game::currentIs(next));
        EXPECT_EQ(player.board().level, 8);
        EXPECT_THAT(player.board().tubes.back(), testing::IsEmpty());
        // After the first pass the ball game is up, and this is the first of two taps; the second
        // pass gives the other once its own pour is moving.
        player.tap("waterBtn");
    }
}

/// How much of the button's width the caption covers, from 0 to 1.
float coveredByCaption(std::string_view button) {
    const Rect caption = engine().root().find("waterBtnTran")->worldBounds();
    const Rect place = engine().root().find(button)->worldBounds();
    const float overlap =
        std::min(caption.max.x, place.max.x) - std::max(caption.min.x, place.min.x);
    // Only the horizontal extents count. A caption from 150 to 300 and a button from 0 to 100 give
    // an overlap of -50, which the clamp turns into 0.
    return std::clamp(overlap / place.width(), 0.0f, 1.0f);
}

TEST(SceneSwitch, TheCaptionHidesTheButtonsThatItSlidesOverAndEndsBeforeTheNext) {
    for (const char* scene : {kBallVersion, "version=2.0"}) {
        for (const char* locale : {"locale=en_US", "locale=ar_SA"}) {
            SCOPED_TRACE(fmt::format("{} {}", scene, locale));
            Player player({scene, locale});
            player.bootAt(40);
            EXPECT_TRUE(player.canTap("OpenRankViewBtn"));
            player.tap("waterBtn");
            player.wait(1.5);
            const bool isBalls = Game::currentIs(GameKind::Balls);
            EXPECT_FALSE(player.canTap(isBalls ? "spinBtn" : "OpenShopView"));
            // Each button lies wholly under the caption or wholly clear of it, so that none is
            // left faded beside the caption's end.
            for (const char* button : {"OpenRankViewBtn", "battleBtn"}) {
                EXPECT_EQ(coveredByCaption(button), 0) << button;
                EXPECT_TRUE(player.canTap(button)) << button;
            }
        }
    }
}

TEST(SceneSwitch, ItsTestGroupEarnsTheButtonWithAnOfferAtLevelTwelve) {
    Player player({kBallVersion, "water_group=3"});
    player.bootAt(11);
    player.wait(1);
    EXPECT_FALSE(player.canTap("waterBtn"));

    // The level is chosen before startLevel. The offer then opens without a tap, and closing it
    // unused still leaves the button earned.
    GameState::SetChosenLevel(12);
    Game::current()->startLevel();
    player.waitUntilOpen("vialmixView");
    player.tap("CloseBtn");
    player.wait(1);
    EXPECT_TRUE(player.canTap("waterBtn"));
    EXPECT_THAT(analyticsEvents(), testing::Contains("V3.3_Test WaterMode=Later"));
}

} // namespace
} // namespace vialmix
