/*
 * Plays the win screen through a simulated player and checks what a win pays, what shows behind
 * the card, and how the needle, the tip and the gift bar behave. The helpers solve a level, wait
 * for the view and claim, and the tests read the open view through WinViewCtr::instance. Expected
 * payouts come from the view's own coinCount, which is drawn anew at each opening. They equal the
 * whole balance only where nothing was paid before.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "core/localisation/LanguageService.h"
#include "core/state/GameState.h"
#include "economy/win/MeterZone.h"
#include "economy/win/WinViewCtr.h"
#include "economy/win/WinViewTipCtr.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Player.h"
#include "ui/views/AllViewTool.h"
#include "ui/views/GameSenceViewCtr.h"

namespace vialmix {
namespace {

int coins() {
    return GameState::coin.GetValue();
}

// The instance is read only once the named view is open. The third win opens "winView_ct" instead
// of the default, so the caller has to name it.
WinViewCtr& win(Player& player, std::string_view view = "winView") {
    player.solveLevel();
    player.waitUntilOpen(view);
    return *WinViewCtr::instance;
}

void waitUntilClosed(Player& player) {
    player.waitUntil([] { return !GameSenceViewCtr::instance->isWinViewOpen(); }, "the close", 4);
}

void claim(Player& player) {
    player.tapWhenReady("nextBtn");
    waitUntilClosed(player);
}

class WinViewInScene : public testing::TestWithParam<const char*> {
protected:
    WinViewInScene() { player.boot(); }

    Player player{{GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Scenes, WinViewInScene,
                         testing::Values("version=2.0", kBallVersion, "water_group=5"));

TEST_P(WinViewInScene, ThePlainClaimPaysOnceAndStartsTheNextLevel) {
    WinViewCtr& view = win(player);
    EXPECT_TRUE(player.hasText("+" + std::to_string(view.coinCount)));
    EXPECT_FALSE(player.canTap("nextBtn"));
    player.back();
    player.tapWhenReady("nextBtn");
    EXPECT_EQ(player.board().level, 2);

    // The claim is already made, so none of these calls may pay again or bring up an ad, although
    // the view is still open 1.7 seconds later.
    view.Add20Coin();
    GameSenceViewCtr::instance->WatchAd();
    GameSenceViewCtr::instance->AdToGetCoin();
    player.wait(1.7);
    EXPECT_FALSE(player.isOpen("AdScreen"));
    EXPECT_TRUE(player.isOpen("winView"));
    EXPECT_EQ(coins(), view.coinCount);

    waitUntilClosed(player);
    EXPECT_TRUE(player.tube(1));
    const int paid = coins();
    player.relaunch();
    player.boot();
    EXPECT_EQ(coins(), paid);
}

TEST_P(WinViewInScene, TheNextLevelShowsBehindTheCardThatShrinksAsItsBackdropClears) {
    const AllViewTool& view = *win(player).node().get<AllViewTool>();
    player.tapWhenReady("nextBtn");
    // Keeps the highest alpha of the whole wait, because the new level is already on the board and
    // even one darker frame would hide it.
    float darkest = 0;
    player.waitUntil(
        [&] {
            darkest = std::max(darkest, view.bg->alpha());
            return view.isClosing();
        },
        "the close", 4);
    EXPECT_EQ(player.board().level, 2);
    EXPECT_FLOAT_EQ(darkest, 0.6f) << "the backdrop hid the new level";

    player.wait(0.1);
    const float scale = view.openActTran->scale().x;
    EXPECT_NEAR(scale, 0.5, 0.1);
    // Dividing by the full alpha of 0.6 makes the two comparable: with the card at half its size,
    // the alpha should be near 0.3.
    EXPECT_NEAR(view.bg->alpha() / 0.6, scale, 0.01) << "the backdrop and the card go together";
    const auto* card = view.openActTran->get<CanvasGroup>();
    EXPECT_EQ(card ? card->alpha() : 1, 1) << "the card shrinks without fading";
}

TEST_P(WinViewInScene, TheAdPaysTenfoldAndEndsThePlainClaim) {
    WinViewCtr& view = win(player);
    // One second of the ad earns nothing, while 3.5 seconds pay tenfold: 200 for a coinCount of
    // 20. Add20Coin then adds nothing more.
    player.watchAdFor("WatchAd", 1);
    EXPECT_EQ(coins(), 0);
    player.watchAdFor("WatchAd", 3.5);
    view.Add20Coin();
    EXPECT_EQ(coins(), view.coinCount * 10);
    EXPECT_EQ(player.board().level, 2);

    waitUntilClosed(player);
    EXPECT_TRUE(player.tube(1));
}

TEST_P(WinViewInScene, EveryThirdWinPaysWhatTheNeedleShows) {
    for (int wins = 0; wins < 2; ++wins) {
        win(player);
        claim(player);
    }
    WinViewCtr& view = win(player, "winView_ct");
    const int before = coins();

    player.watchAdFor("WatchAd", 1);
    const Vec2 stopped = view.zz->position();
    player.wait(0.1);
    EXPECT_EQ(view.zz->position(), stopped);
    player.wait(1);
    EXPECT_NE(view.zz->position(), stopped);

    // The ad has to be started while the needle is near the centre for the factor to be 15: a
    // coinCount of 20 then pays 300.
    player.waitUntil([&view] { return std::abs(view.zz->position().x) < 30; }, "the middle zone");
    player.watchAdFor("WatchAd", 3.5);
    EXPECT_EQ(view.coinTxt->text(), "+" + std::to_string(view.coinCount * 15));
    EXPECT_EQ(coins() - before, view.coinCount * 15);
    waitUntilClosed(player);
}

TEST(WinView, WithoutAnAdTheNeedleStopsAndThePlainClaimRemains) {
    for (const char* name : {"winView_ct", "winView_ct_old"}) {
        SCOPED_TRACE(name);
        Player player({"ads=none"});
        player.boot();
        player.open(name);
        WinViewCtr& view = *WinViewCtr::instance;
        player.waitUntil([&view] { return view.zz->position().x > 260; }, "the last zone");
        player.tap("WatchAd");
        player.wait(0.3);
        EXPECT_TRUE(player.hasText("No ad is available"));
        // Still past 260 after 0.3 seconds, the needle has stopped, and the factor stays that of
        // the last zone, 6.
        EXPECT_GT(view.zz->position().x, 260);
        EXPECT_EQ(*WinViewCtr::ctCount, 6);

        player.tapWhenReady("nextBtn");
        EXPECT_EQ(coins(), view.coinCount);
    }
}

TEST(WinView, ABoundOfTheMeterBelongsToTheZoneBeforeIt) {
    const std::pair<float, int> cases[]{{0, 6},      {2.0f / 11, 6},  {0.19f, 10}, {4.0f / 11, 10},
                                        {0.37f, 15}, {7.0f / 11, 15}, {0.64f, 10}, {9.0f / 11, 10},
                                        {0.82f, 6},  {1, 6},          {-0.1f, 6},  {1.1f, 6}};
    for (const auto& [fill, multiplier] : cases) {
        EXPECT_EQ(meterMultiplierAt(fill), multiplier) << fill;
    }
}

TEST(WinView, EachOpeningDrawsItsCoinsAndTakesTheNextWordAndCelebration) {
    Player player;
    player.bootAt(3);
    const char* words[]{"Awesome", "Great", "Cool", "Wonderful", "Bravo"};
    std::set<int> drawn;
    for (std::size_t opening = 0; opening < 100; ++opening) {
        player.open("winView");
        WinViewCtr& view = *WinViewCtr::instance;
        drawn.insert(view.coinCount);
        // Words repeat after five openings and celebrations after three, and the previous one must
        // be gone: opening 7 shows "Cool" and object 1, not "Great" and object 0.
        ASSERT_TRUE(player.hasText(words[opening % 5]));
        ASSERT_FALSE(player.hasText(words[(opening + 4) % 5]));
        ASSERT_TRUE(view.winActObjs[opening % 3]->shown());
        ASSERT_FALSE(view.winActObjs[(opening + 2) % 3]->shown());
        view.node().setActive(false);
    }
    EXPECT_EQ(drawn, (std::set{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));

    player.wait(1);
    EXPECT_EQ(player.driver().stats().tweens, 0);
}

TEST(WinView, TheTipCountsTowardsTheNextSkinInThePlayersLanguage) {
    Player player;
    player.boot();
    player.open("winView");
    // Set has to follow the change of balance to bring the text up to date; an empty result means
    // the tip is hidden.
    const auto tipAt = [](int balance) {
        GameState::coin.SetValue(balance);
        WinViewTipCtr& tip = *WinViewTipCtr::instance;
        tip.Set();
        return tip.g->shown() ? tip.jdTxt->text() : "";
    };
    EXPECT_EQ(tipAt(290), "10 coins left to unlock new Skin");
    EXPECT_EQ(tipAt(299), "1 coin left to unlock new Skin");
    EXPECT_EQ(tipAt(300), "");

    // These two keys move the goal from 300 to 800, so a balance of 300 leaves 500. Once the third
    // is set, the tip stays hidden even at a balance of 0.
    plainStore().setInt("ball_key", 7);
    plainStore().setInt("bottle_key", 5);
    LanguageService::Instance().SetLanguage({"Portuguese"});
    EXPECT_EQ(tipAt(300), "500 moedas restantes para desbloquear nova Skin");
    plainStore().setInt("bg_key", 5);
    EXPECT_EQ(tipAt(0), "");
}

TEST(WinView, OnlyAFullBarGivesTheGiftBox) {
    Player player;
    plainStore().setInt("win_jd_key", 8);
    player.boot();
    win(player);
    player.tap("GetGift");
    EXPECT_TRUE(player.hasText("9/10"));
    claim(player);
    win(player);
    claim(player);

    // From 8, the third win makes 11: the label stops at 10 while the stored count goes on. Taking
    // the gift sets it to 0, so the extra win is not carried over.
    win(player, "winView_ct");
    EXPECT_EQ(plainStore().getInt("win_jd_key"), 11);
    EXPECT_TRUE(player.hasText("10/10"));
    player.tap("GetGift");
    EXPECT_EQ(plainStore().getInt("win_jd_key"), 0);
    EXPECT_TRUE(player.isOpen("spinGiftView"));
    player.tapWhenReady("onlyGetBtn");
    EXPECT_TRUE(player.canTap("WatchAd"));
}

} // namespace
} // namespace vialmix
