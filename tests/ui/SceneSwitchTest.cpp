#include <gmock/gmock.h>

#include "core/state/GameState.h"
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
        player.tube(static_cast<int>(player.board().tubes.size()));
        ASSERT_TRUE(player.board().moving);
        player.tap("waterBtn");
        player.wait(0.2);
        EXPECT_FALSE(player.canTap("waterBtn")) << "the cover takes the taps";
        player.wait(1.5);
        ASSERT_TRUE(Game::currentIs(next));
        EXPECT_EQ(player.board().level, 8);
        EXPECT_THAT(player.board().tubes.back(), testing::IsEmpty());
        player.tap("waterBtn");
    }
}

TEST(SceneSwitch, TheCaptionHidesTheButtonsThatItSlidesOverAndTouchesNoOther) {
    for (const char* scene : {kBallVersion, "version=2.0"}) {
        SCOPED_TRACE(scene);
        Player player({scene});
        player.bootAt(40);
        const bool isBalls = Game::currentIs(GameKind::Balls);
        EXPECT_TRUE(player.canTap("OpenRankViewBtn"));
        player.tap("waterBtn");
        player.wait(1.5);
        // In the ball scene the caption ends over the rank button, in the water scene before it.
        EXPECT_FALSE(player.canTap(isBalls ? "spinBtn" : "OpenShopView"));
        EXPECT_NE(player.canTap("OpenRankViewBtn"), isBalls);
        EXPECT_TRUE(player.canTap("battleBtn"));
    }
}

TEST(SceneSwitch, ItsTestGroupEarnsTheButtonWithAnOfferAtLevelTwelve) {
    Player player({kBallVersion, "water_group=3"});
    player.bootAt(11);
    player.wait(1);
    EXPECT_FALSE(player.canTap("waterBtn"));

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
