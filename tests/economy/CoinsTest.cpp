/*
 * Checks that coins shown on screen agree with the wallet: the label that counts or jumps, the
 * showers that fly to it and the burst with its own target. The wallet changes at once through
 * `GameState` or the user record, and the animations are asked for separately. Frames are then
 * stepped so that the tests can look at values midway and at rest.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "economy/coins/CoinCountTool.h"
#include "economy/coins/CoinFlyCtr.h"
#include "economy/coins/CoinHandler.h"
#include "economy/coins/Coins.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "support/Player.h"
#include "ui/forms/UIManager.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

class CoinsTest : public testing::Test {
protected:
    // The coins are set before the boot, so the label starts out at 500 instead of changing to it.
    CoinsTest() {
        GameState::coin.SetValue(500);
        player.boot();
    }

    // Looked up at every call, because the current instance changes when another counter appears
    // or hides.
    static CoinCountTool& label() { return *CoinCountTool::instance; }
    static int shown() { return std::stoi(label().txt->text()); }

    /// The figures that the label shows over the next three seconds, each once.
    std::vector<int> watchLabel() {
        std::vector<int> figures{shown()};
        for (int frame = 0; frame < 180; ++frame) {
            player.wait(1 / 60.0);
            if (shown() != figures.back()) {
                figures.push_back(shown());
            }
        }
        return figures;
    }

    Player player;
};

TEST_F(CoinsTest, TheLabelCountsWhenAskedAndOtherwiseJumps) {
    GameState::coin.ChangeValue(3);
    label().DoCoinCountAct();
    // After 0.8 seconds the lift is on but the figure is still 500, so the watch below sees the
    // whole count.
    player.wait(0.8);
    EXPECT_TRUE(label().lift->enabled());
    EXPECT_EQ(watchLabel(), (std::vector{500, 501, 502, 503}));
    EXPECT_FALSE(label().lift->enabled());

    GameState::coin.ChangeValue(-200);
    EXPECT_EQ(watchLabel(), (std::vector{503, 303}));

    GameState::coin.ChangeValue(-300);
    label().DoCoinCountAct2();
    const std::vector<int> figures = watchLabel();
    // The step is 300 / 20 = 15. The first figure, 303 - 15 = 288, is already up when the watch
    // begins, and 19 more steps lead to 3.
    EXPECT_EQ(figures.size(), 20u);
    EXPECT_EQ(figures.front(), 288);
    EXPECT_EQ(figures.back(), 3);
}

TEST_F(CoinsTest, OverlappingCountsNeverShowMoreThanTheWalletHolds) {
    for (const int gain : {10, 40}) {
        GameState::coin.ChangeValue(gain);
        label().DoCoinCountAct();
        // The second gain comes half a second after the first, before that count has ended. Adding
        // both counts up wrongly would show a figure above 500 + 10 + 40 = 550.
        player.wait(0.5);
    }
    const std::vector<int> figures = watchLabel();
    EXPECT_EQ(std::ranges::max(figures), 550);
    EXPECT_EQ(figures.back(), 550);
}

TEST_F(CoinsTest, ALabelThatHidesHandsTheCountsBack) {
    const CoinCountTool* hud = &label();
    Node& view = engine().scene().spawn("view", [](Node& node) { addCoinCounter(node, {}); });
    EXPECT_NE(&label(), hud);
    view.setActive(false);
    EXPECT_EQ(&label(), hud);
}

TEST_F(CoinsTest, AShowerLandsOnTheLabelAndAnotherGainStartsItAnew) {
    for (Node* shower :
         {GameSenceViewCtr::instance->coinFlyObj, GameSenceViewCtr::instance->spinCoinFlyObj}) {
        showCoinGain(*shower);
        player.wait(1.5);
        showCoinGain(*shower);
        // A single shower is over within 2.1 seconds of its start. This moment is 2.4 seconds
        // after the first one began, so a coin that is still shown must belong to the restarted
        // shower.
        player.wait(0.9);
        const Node& first = *shower->get<CoinFlyCtr>()->coins.front();
        EXPECT_TRUE(first.shown());
        EXPECT_LT(glm::distance(first.worldPosition(), label().icon->worldPosition()), 5);
        player.wait(1.2);
        EXPECT_FALSE(shower->active());
    }
}

TEST_F(CoinsTest, ABurstLeavesNoCoinBehindAndItsTargetAtRest) {
    CoinHandler& handler = *UIManager::Instance()->CoinHandler;
    dataManager().UserData.Coins = 4321;
    handler.GenerateCoins(25, {0, 0});
    // Caught midway: most of the 25 coins are still children of the handler and the target is
    // swollen. Both have to be back to nothing and to scale 1 soon after, and the balance
    // disappears last.
    player.wait(1.04);
    EXPECT_TRUE(player.hasText("4321"));
    EXPECT_GT(handler.node().childCount(), 20);
    EXPECT_GT(handler.CoinTarget->scale().x, 1.02f);
    player.wait(0.6);
    EXPECT_EQ(handler.node().childCount(), 0);
    EXPECT_FLOAT_EQ(handler.CoinTarget->scale().x, 1);
    player.wait(1);
    EXPECT_FALSE(player.hasText("4321"));
}

} // namespace
} // namespace vialmix
