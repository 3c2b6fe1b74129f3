/*
 * Plays a rewarded ad over a scene with an Undo button and a component that counts its own time
 * and back presses. The spawn callback hands that component out through a captured pointer, and
 * the test reads it around each ad. While the ad is open, time, taps and the back key must not
 * reach the game, and the reward is due after the close.
 */
#include <gtest/gtest.h>

#include "core/services/Services.h"
#include "core/services/ads/ADManager.h"
#include "core/state/StateServices.h"
#include "engine/scene/Engine.h"
#include "support/Player.h"
#include "tools/driver/Driver.h"
#include "ui/ads/AdScreen.h"
#include "ui/theme/Theme.h"

namespace vialmix {
namespace {

/// Stands for the game under the ad.
struct Underneath : Behaviour {
    void onUpdate(float dt) override {
        seconds += dt;
        backPresses += keyDown("back") ? 1 : 0;
    }

    float seconds = 0;
    int backPresses = 0;
};

TEST(AdScreen, HoldsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    Underneath* game = nullptr;
    Player player({}, Driver::kUsualSize, [&game](Engine& engine) {
        AdScreen::install();
        engine.scene().spawn("Game", [&game](Node& root) {
            addContrastTests(root);
            addLastingServices(root);
            addSceneServices(root);
            theme::iconButton(root, "Undo", "icons/undo", {{0, 800}, {150, 150}});
            game = &root.attach<Underneath>();
        });
    });
    player.wait(0.5);
    int rewards = 0;
    adHandlers().reward(AdType::AdSpin) = {game, [&rewards] { ++rewards; }};

    // The count carries over between the ads: 2.8 seconds leaves it at 0, 3.1 seconds brings it to
    // 1. The longer watch must come last, or the check for no reward before the close would fail.
    for (const auto& [watched, expectedRewards] : {std::pair{2.8, 0}, {3.1, 1}}) {
        const float secondsBefore = game->seconds;
        ASSERT_TRUE(requestRewardedAd(AdType::AdSpin));
        player.back();
        player.wait(watched);
        EXPECT_TRUE(player.isOpen("AdScreen"));
        EXPECT_FALSE(player.canTap("Undo"));
        EXPECT_EQ(game->seconds, secondsBefore);
        EXPECT_EQ(rewards, 0);

        player.tap("AdClose");
        player.wait(1);
        EXPECT_EQ(rewards, expectedRewards);
        EXPECT_TRUE(player.canTap("Undo"));
        EXPECT_GT(game->seconds, secondsBefore);
    }
    // A back press was sent during each ad, so even one that got through would show here.
    EXPECT_EQ(game->backPresses, 0);
}

} // namespace
} // namespace vialmix
