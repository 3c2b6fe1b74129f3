/*
 * Follows the daily gift from its first, free form to the later ones that cost an ad, through
 * declines, unclaimed boxes and clock changes. Most tests start a level through `isOfferedAt`,
 * since the offer depends on the level as well as the day, and then press the view's buttons. The
 * last test checks the gift icon's fill alone.
 */
#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "economy/gifts/GiftCtrl.h"
#include "economy/shop/SkinOwnership.h"
#include "engine/scene/Engine.h"
#include "platform/Clock.h"
#include "support/Player.h"
#include "ui/game/GameEvents.h"

namespace vialmix {
namespace {

constexpr const char* kView = "firstWinView";

/// Starts `level` anew, as the ball game shows no prompt at its scene's first start.
bool isOfferedAt(Player& player, int level) {
    player.bootAt(level);
    Game::current()->startLevel();
    player.wait(3);
    return player.isOpen(kView);
}

class DailyGift : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Scenes, DailyGift, testing::Values("version=2.0", kBallVersion));

TEST_P(DailyGift, ComesOnceADayFromLevelSevenAndPays) {
    Player player({GetParam()});
    player.allowOffers();
    plainStore().setInt("is_rate", 1);
    EXPECT_FALSE(isOfferedAt(player, 6));

    player.relaunch();
    ASSERT_TRUE(isOfferedAt(player, 7));
    const int coins = GameState::coin.GetValue();
    player.tap("adBtn_callBack");
    // Going back while the box opens must not lose the 200 coins.
    player.back();
    player.tapWhenReady("getBtn");
    EXPECT_EQ(GameState::coin.GetValue(), coins + 200);

    // Each shift starts from the one before: the same day, two days earlier, then the same day
    // again. None is later than the day already used.
    for (const int days : {0, -2, 2}) {
        player.relaunch(days * kSecondsPerDay);
        EXPECT_FALSE(isOfferedAt(player, 7)) << days;
    }

    player.relaunch(kSecondsPerDay);
    ASSERT_TRUE(isOfferedAt(player, 7));
    EXPECT_FALSE(player.canTap("adBtn_callBack"));
    player.tap("adBtn");
    // An ad that isn't watched to its end pays nothing and leaves the button usable. The second ad
    // earns 300, which with the first gift's 200 makes 500.
    player.watchAd(false);
    player.tap("adBtn");
    player.watchAd();
    player.tapWhenReady("getBtn");
    EXPECT_EQ(GameState::coin.GetValue(), coins + 500);

    // A box that was opened and never claimed is paid at the next launch, and only at that one.
    player.relaunch(kSecondsPerDay);
    ASSERT_TRUE(isOfferedAt(player, 7));
    player.tap("adBtn");
    player.watchAd();
    for (int launch = 0; launch < 2; ++launch) {
        player.relaunch();
        player.boot();
        // The unclaimed box adds 300 to the 500 at the first launch; the second must leave the sum
        // at 800.
        EXPECT_EQ(GameState::coin.GetValue(), coins + 800);
    }
}

TEST(FirstGift, OnceDeclinedItIsGone) {
    Player player;
    player.allowOffers();
    ASSERT_TRUE(isOfferedAt(player, 7));
    player.declineOffers();
    // On the day of the decline this signal opens nothing. A day later it does, but without the
    // free button, although the first gift was never taken.
    gameEvents().giftMayOpen.emit();
    EXPECT_FALSE(player.isOpen(kView));

    wallClock().shift(kSecondsPerDay);
    gameEvents().giftMayOpen.emit();
    player.waitUntilOpen(kView);
    EXPECT_FALSE(player.canTap("adBtn_callBack"));
}

TEST(FirstGift, HidesTheWheelThatGreetedThePlayerWithIt) {
    Player player;
    player.allowOffers();
    player.bootAt(7);
    player.waitUntilOpen(kView);
    ASSERT_TRUE(player.isOpen("spinView"));
    // The wheel is already open beneath the gift, yet its text stays hidden until the gift is
    // closed.
    EXPECT_FALSE(player.hasText("Free spin"));
    player.tap("noBtn");
    player.wait(1);
    EXPECT_TRUE(player.hasText("Free spin"));
}

TEST(FirstGift, IsTheNightSkyUnderTheBackgroundSwitch) {
    Player player({"locale=id_ID"});
    player.allowOffers();
    ASSERT_TRUE(isOfferedAt(player, 7));
    const int coins = GameState::coin.GetValue();
    player.tap("adBtn_callBack");
    player.wait(0.6);
    // The background is owned before `getBtn` is tapped, and it replaces the 200 coins instead of
    // adding to them.
    EXPECT_TRUE(ownsSkin(SkinKind::Background, 1));
    player.tap("getBtn");
    player.wait(1);
    EXPECT_EQ(GameState::coin.GetValue(), coins);
}

TEST(GiftIcon, OnlyAFullGiftFillsIt) {
    GiftCtrl* gift = nullptr;
    // `gift` is filled in while the player's scene is being built, so it can be used only after
    // this constructor.
    Player player({}, Driver::kUsualSize, [&gift](Engine& engine) {
        engine.scene().spawn("form", [&gift](Node& form) {
            gift = &GiftCtrl::build(form, {{0, 0}, {200, 200}});
        });
    });
    player.wait(0.1);
    gift->ChangePercent(0.25f, 0.5f, 1);
    // A partial gift is drawn against 160 of the 200 units: a quarter gives 40 and a half gives
    // 80. Only a full one reaches 200, so an almost full gift can't be mistaken for it.
    EXPECT_FLOAT_EQ(gift->ColoredGift->size().y, 40);
    player.wait(1.1);
    EXPECT_FLOAT_EQ(gift->ColoredGift->size().y, 80);
    gift->ChangePercent(0.5f, 1, 1).complete();
    EXPECT_FLOAT_EQ(gift->ColoredGift->size().y, 200);
}

} // namespace
} // namespace vialmix
