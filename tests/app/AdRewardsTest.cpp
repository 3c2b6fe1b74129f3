/*
 * Goes through a table of rewarded ads in two game settings, and checks that each reward arrives
 * and is reported once. Each row asks for its ad, then the test reads a number, watches the ad and
 * waits for that number to rise. The functions above the table hold the longer ways to an ad and
 * the measures that several rows share or that differ between games.
 */
#include <gmock/gmock.h>

#include "core/services/ads/AdType.h"
#include "core/state/DataManager.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"
#include "economy/wheel/NewLuckyRoll.h"
#include "economy/wheel/SpinActCtr.h"
#include "support/AnalyticsEvents.h"
#include "support/Player.h"

namespace vialmix {
namespace {

constexpr int kLevel = 28;
// An index for `rollID`, not an amount. Its 50 coins, tripled, make the 150 that the table
// expects.
constexpr int kFiftyCoinsPrize = 1;

/// The way to one kind of rewarded ad, and a number that its reward raises by `gain`.
struct Reward {
    const char* analyticsName;
    // Must end with the ad asked for, since `watchAd` comes next.
    void (*ask)(Player&);
    // Has to grow with the reward, so states that are on or off are given as 0 and 1.
    int (*measure)(Player&);
    /// None where chance decides.
    std::optional<int> gain;
};

bool playsPipes() {
    return Game::currentIs(GameKind::Pipes);
}

int coins(Player&) {
    return GameState::coin.GetValue();
}

void tapInView(Player& player, const char* view, const char* button) {
    player.open(view);
    player.tapWhenReady(button);
}

void undoWithNoneLeft(Player& player) {
    // Gives the undo something to take back. Tubes are numbered from 1, so the size is the number
    // of the last one.
    player.move(1, static_cast<int>(player.board().tubes.size()));
    // With a stock left, the button would spend it and show no ad. The pipes keep their own count,
    // which is emptied too.
    GameState::undoHint.SetValue(0);
    if (playsPipes()) {
        dataManager().UserData.Undo = 0;
    }
    player.tapWhenReady("Undo");
}

int undos(Player&) {
    return playsPipes() ? dataManager().UserData.Undo : GameState::undoHint.GetValue();
}

void spinAfterTheFreeSpin(Player& player) {
    tapInView(player, "spinView", "freeBtn");
    player.waitUntilOpen("spinGiftView");
    // Which button appears depends on the prize. The condition itself taps, and is tried again
    // until one of the two taps lands.
    player.waitUntil(
        [&] { return player.driver().tap("GetGift") || player.driver().tap("onlyGetBtn"); });
    tapInView(player, "spinView", "adBtn");
}

void triplePrize(Player& player) {
    *NewLuckyRoll::rollID = kFiftyCoinsPrize;
    // The prize is chosen before the view opens, so that chance does not decide the sum.
    SpinActCtr::instance->SetSpinGiftView(false);
    player.tapWhenReady("AdGetGift");
}

/// The first such gift is free.
void secondGiftOfTenWins(Player& player) {
    SpinActCtr::instance->openWinGift();
    player.tapWhenReady("onlyGetBtn");
    SpinActCtr::instance->openWinGift();
    player.tapWhenReady("adGetBtn");
}

int giftsOwned(Player&) {
    // The gift may be a bottle booster or a skin, and either raises the result by one: with 2
    // boosters and 10 missing skins it is -8, and a new skin makes it -7.
    const auto missing =
        missingSkins(SkinKind::Bottle).size() + missingSkins(SkinKind::Background).size();
    // The cast keeps the subtraction signed, as the result is often below zero.
    return GameState::addBottleHint.GetValue() - static_cast<int>(missing);
}

/// In the order of `AdType`.
const std::array<Reward, kAdTypeCount> kRewards{{
    {"Undo", undoWithNoneLeft, undos, 5},
    {"AddTube", [](Player& player) { player.tap(playsPipes() ? "AddPipe" : "AdToAddBottle"); },
     [](Player& player) { return static_cast<int>(player.board().tubes.size()); }, 1},
    {"Skip", [](Player& player) { tapInView(player, "passView", "AdToPass"); },
     [](Player&) { return GameState::storedLevel(); }, 1},
    {"Shop", [](Player& player) { tapInView(player, "shopView_gzct", "WatchAd"); }, coins, 200},
    {"Pass", [](Player& player) { tapInView(player, "winView", "WatchAd"); }, coins},
    {"AdSpin", spinAfterTheFreeSpin,
     [](Player& player) { return int{player.isOpen("spinGiftView")}; }, 1},
    {"AdGetSpinReward", triplePrize, coins, 150},
    {"AdGetFirstWinReward", [](Player& player) { tapInView(player, "firstWinView", "adBtn"); },
     [](Player& player) { return int{player.canTap("getBtn")}; }, 1},
    {"AdGetBattleTili", [](Player& player) { tapInView(player, "tiliView", "WatchAdToGetTili"); },
     [](Player&) { return GameState::tili(); }, 5},
    {"AdGetWin10Gift", secondGiftOfTenWins, giftsOwned},
    {"Hint", [](Player& player) { player.tap(playsPipes() ? "ShowAnswer" : "AdToTip"); },
     [](Player&) { return int{Game::current()->isReplaying()}; }, 1},
}};

class AdRewards : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Scenes, AdRewards, testing::Values("version=2.0", kBallVersion));

TEST_P(AdRewards, EveryKindReachesItsFeatureAndIsReportedOnce) {
    for (const Reward& reward : kRewards) {
        SCOPED_TRACE(reward.analyticsName);
        Player player({GetParam()});
        GameState::SetTili(0);
        player.bootAt(kLevel);
        player.wait(0.5);
        reward.ask(player);

        // Read only after asking, because the asking can change the number too, as the free first
        // gift does.
        const int before = reward.measure(player);
        player.watchAd();
        player.waitUntil([&] { return reward.measure(player) > before; }, "the reward");
        // Leaves time for a reward given twice to show in the exact comparison.
        player.wait(1);
        if (reward.gain) {
            EXPECT_EQ(reward.measure(player) - before, reward.gain);
        }
        const std::string report = std::string("RewardAdsShow RewardAD=") + reward.analyticsName;
        // Fails for a missing report as well as for a repeated one.
        EXPECT_THAT(analyticsEvents(), testing::Contains(report).Times(1));
    }
}

} // namespace
} // namespace vialmix
