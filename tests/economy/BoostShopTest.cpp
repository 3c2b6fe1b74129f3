/*
 * Buys each booster in the shop view, in both versions of the game, and checks the price, the
 * refusal and the stock. Every offer is first tried one coin short, then bought with enough for
 * two.
 */
#include <gmock/gmock.h>

#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "support/Player.h"

namespace vialmix {
namespace {

constexpr const char* kView = "boostBuyView_ct_withTip";

/// Undos of the game being played, extra containers and replays.
using Stock = std::array<int, 3>;

// Where a `DataManager` exists the undo count lives in its record, otherwise in `GameState`; the
// other two counts are shared.
Stock stock() {
    const DataManager* water = DataManager::Instance();
    return {water ? water->UserData.Undo : GameState::undoHint.GetValue(),
            GameState::addBottleHint.GetValue(), GameState::tipHint.GetValue()};
}

class BoostShop : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Scenes, BoostShop, testing::Values("version=2.0", kBallVersion));

TEST_P(BoostShop, EachOfferCostsTwoHundredAndSellsOnceToAMashedButton) {
    // The stocks are running totals, so the order of the offers matters.
    const std::pair<const char*, Stock> offers[]{
        {"BuyBoost_Undo", {10, 0, 0}}, {"BuyBoost_Add", {10, 1, 0}}, {"BuyBoost_Tip", {10, 1, 1}}};
    Player player({GetParam()});
    player.bootAt(8);
    for (const auto& [button, stockAfterwards] : offers) {
        SCOPED_TRACE(button);
        const Stock before = stock();
        GameState::coin.SetValue(199);
        player.open(kView);
        player.tap(button);
        EXPECT_TRUE(player.hasText("Not enough coins"));
        EXPECT_EQ(stock(), before);

        // 199 + 201 = 400 pays for two, so a second sale to the second tap would leave 0 instead
        // of 200.
        GameState::coin.ChangeValue(201);
        player.tap(button);
        player.driver().tap(button);
        player.wait(0.3);
        EXPECT_FALSE(player.isOpen(kView));
        EXPECT_EQ(GameState::coin.GetValue(), 200);
        EXPECT_EQ(stock(), stockAfterwards);
    }
}

} // namespace
} // namespace vialmix
