/*
 * Plays the prize wheel and its gift box from the draw to the payment, across relaunches and
 * changes of the clock. A spin, or a helper that sets the prize directly, puts an id in
 * NewLuckyRoll::rollID; the gift view shows it and a button pays it. The tests then compare the
 * stock of coins and hints, or the skins still missing. Stocks are emptied before a prize is
 * claimed, so that what is there afterwards came from that prize. Spin times, counters and skins
 * live in the stores and have to survive a relaunch.
 */
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "core/localisation/LanguageService.h"
#include "core/state/GameState.h"
#include "economy/shop/SkinOwnership.h"
#include "economy/shop/TipCtr.h"
#include "economy/wheel/NewLuckyRoll.h"
#include "economy/wheel/Prize.h"
#include "economy/wheel/SpinActCtr.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "economy/wheel/SureGiftText.h"
#include "support/Player.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLevel = 8;

/// Coins, solution replays and extra containers.
using Stock = std::array<int, 3>;

Stock stock() {
    return {GameState::coin.GetValue(), GameState::tipHint.GetValue(),
            GameState::addBottleHint.GetValue()};
}

void emptyStock() {
    for (auto* counter : {&GameState::coin, &GameState::tipHint, &GameState::addBottleHint}) {
        counter->SetValue(0);
    }
}

/// Spins for free or for an ad, whichever the wheel offers, until the prize is on show.
void spin(Player& player) {
    player.tap("spinBtn");
    player.waitUntilOpen("spinView");
    // The wheel offers either the free button or the ad button, so the helper follows whichever
    // can be tapped.
    if (player.canTap("freeBtn")) {
        player.tap("freeBtn");
    } else {
        player.tap("adBtn");
        player.watchAd();
    }
    player.waitUntilOpen("spinGiftView");
}

// Skips the wheel: the id is written where a spin would leave it, and the gift view is opened on
// it.
void showPrize(Player& player, int id) {
    *NewLuckyRoll::rollID = id;
    SpinActCtr::instance->SetSpinGiftView(false);
    player.waitUntilOpen("spinGiftView");
}

/// Claims a gift box and says what it held: "tube 1", "background 2" or "3 containers".
std::string claimBox(Player& player) {
    // Taken before the claim, so that a change in either list tells what the box gave. The gift is
    // named by the front of the old list, which holds as long as the box hands out the first
    // missing skin.
    const auto tubes = missingSkins(SkinKind::Bottle);
    const auto backgrounds = missingSkins(SkinKind::Background);
    emptyStock();
    showPrize(player, kGiftBoxPrize);
    player.tapWhenReady("onlyGetBtn");
    player.wait(0.6);
    if (missingSkins(SkinKind::Bottle) != tubes) {
        return "tube " + std::to_string(tubes.front());
    }
    if (missingSkins(SkinKind::Background) != backgrounds) {
        return "background " + std::to_string(backgrounds.front());
    }
    return std::to_string(GameState::addBottleHint.GetValue()) + " containers";
}

std::vector<std::string> claimBoxes(Player& player, int count) {
    std::vector<std::string> gifts;
    // ssize gives a signed length, which compares cleanly with the int count.
    while (std::ssize(gifts) < count) {
        gifts.push_back(claimBox(player));
    }
    return gifts;
}

TEST(Wheel, DrawsFallIntoTheirBands) {
    // Each prize is tested at the first and last draw of its band. Prize 8 has draws 1 to 5, which
    // is 5 in 100, while prize 1 has 81 to 100.
    const std::map<int, int> prizeByDraw{{1, 8},  {5, 8},  {6, 7},  {15, 7}, {16, 6}, {30, 6},
                                         {31, 5}, {45, 5}, {46, 4}, {55, 4}, {56, 3}, {65, 3},
                                         {66, 2}, {80, 2}, {81, 1}, {100, 1}};
    for (const auto& [draw, id] : prizeByDraw) {
        EXPECT_EQ(prizeForDraw(draw), id) << "draw " << draw;
    }
}

class WheelInScene : public testing::TestWithParam<const char*> {
protected:
    Player player{{GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Scenes, WheelInScene,
                         testing::Values("version=2.0", kBallVersion, "water_group=5"));

TEST_P(WheelInScene, ThePointerRestsOnThePrizeAndTheSeventhSpinIsTheBox) {
    player.bootAt(kLevel);
    // Counts the spins since the last box, as the game's stored counter does. A box that comes by
    // chance sets it back to 0, so the loop may need well over seven spins to see a sure one.
    int sinceBox = 0;
    int sureBoxes = 0;
    for (int spins = 0; spins < 40 && sureBoxes == 0; ++spins) {
        spin(player);
        const int id = *NewLuckyRoll::rollID;
        // Prize ids start at 1 and the wheel's children at 0.
        const Node& sector = NewLuckyRoll::instance->RollPanel->child(id - 1);
        // Eight prizes share the circle at 45 degrees each, so the pointer is inside the sector
        // when its centre is less than 22.5 degrees away. The remainder folds full turns first:
        // 350 becomes -10.
        EXPECT_LT(std::abs(std::remainder(sector.worldRotation(), 360.0f)), 22.5f);
        if (++sinceBox == 7) {
            ASSERT_EQ(id, kGiftBoxPrize);
            ++sureBoxes;
        }
        // Reset only after the check for the seventh spin, so that a sure box restarts the count
        // like any other box.
        sinceBox = id == kGiftBoxPrize ? 0 : sinceBox;
        EXPECT_EQ(secretStore().getInt("get_spin_count_key"), sinceBox);
        player.tapWhenReady(id == kGiftBoxPrize ? "onlyGetBtn" : "GetGift");
    }
    EXPECT_EQ(sureBoxes, 1);
}

TEST_P(WheelInScene, EveryPrizeIsPaidOnceOrThreeTimesForAnAd) {
    const std::map<int, Stock> prizes{{1, {50, 0, 0}}, {2, {0, 1, 0}},  {3, {100, 0, 0}},
                                      {4, {0, 1, 1}},  {5, {25, 0, 0}}, {6, {0, 0, 1}},
                                      {7, {75, 0, 0}}};
    player.bootAt(kLevel);
    for (const auto& [id, once] : prizes) {
        SCOPED_TRACE(id);
        emptyStock();
        showPrize(player, id);
        player.tap("GetGift");
        player.wait(0.6);
        EXPECT_EQ(stock(), once);

        emptyStock();
        showPrize(player, id);
        player.tap("AdGetGift");
        // The ad is not finished this time, so nothing may be paid and the same button must still
        // work. The stock checked below would show any payment made here on top of the tripled
        // prize.
        player.watchAd(false);
        player.tap("AdGetGift");
        player.watchAd();
        EXPECT_THAT(stock(), ElementsAre(3 * once[0], 3 * once[1], 3 * once[2]));
        EXPECT_FALSE(player.isOpen("spinGiftView"));
    }
}

TEST_P(WheelInScene, OpensByItselfOnceADayWhileAFreeSpinIsDue) {
    // Moves the clock by that many hours between two launches; a negative number sets it back.
    const auto opensAfter = [this](double hours) {
        player.relaunch(hours * kSecondsPerHour);
        player.boot();
        return player.isOpen("spinView");
    };
    player.allowOffers();
    player.bootAt(4);
    EXPECT_FALSE(player.isOpen("spinView"));

    secretStore().setInt(kLevelPlayingKey, 6);
    EXPECT_TRUE(opensAfter(0));
    EXPECT_FALSE(opensAfter(1));
    // Setting the clock back two days must not earn another opening.
    EXPECT_FALSE(opensAfter(-48));

    // A spin at 23:30 still counts down at 00:30, and that launch leaves the new day unused.
    wallClock().shift(60.5 * kSecondsPerHour);
    // The shifts add up to 1 - 48 + 60.5 = 13.5 hours, which takes the clock from 10:00 to 23:30
    // on the same day.
    SpinTimeCtr::SetLastSpinTime(wallClock().localTime());
    EXPECT_FALSE(opensAfter(1));
    // The clock is now at about 01:36, past the two hours that ended at 01:30, and the new day's
    // opening is still unused.
    EXPECT_TRUE(opensAfter(1.1));
}

TEST(Wheel, TheBallGameOffersItAtTheStartOfLevelFive) {
    Player player({kBallVersion});
    player.allowOffers();
    player.bootAt(4);
    // On level 4 the wheel's button is hidden; the win below leads to level 5, where the wheel
    // opens by itself.
    EXPECT_FALSE(SpinTimeCtr::instance->spinBtn->active());

    Game::current()->forceWin();
    player.tapWhenReady("nextBtn");
    player.waitUntilOpen("spinView");
    player.declineOffers();
    player.tapWhenReady("spinBtn");
}

TEST(Wheel, TheFreeSpinComesBackAfterTwoHoursByTheClock) {
    Player player;
    player.bootAt(kLevel);
    player.tap("spinBtn");
    player.wait(1);
    EXPECT_FALSE(player.canTap("adBtn"));
    player.tap("freeBtn");
    // The stored text is year, month, day, hour, minute and second. The seconds are left open
    // because the game has been running for a while.
    EXPECT_THAT(secretStore().getText("get_spin_time_key"), testing::StartsWith("2026,3,5,10,0,"));

    player.relaunch(kSecondsPerHour);
    player.boot();
    // One of the two hours has passed, less a few seconds of play; the last digit is left open for
    // that reason.
    EXPECT_TRUE(player.hasText("00:59:5"));
    wallClock().shift(-27 * kSecondsPerHour);
    player.open("spinView");
    // Setting the clock back 27 hours adds them to the hour that was left, giving just under 28.
    // The wait is not cut to two hours.
    EXPECT_TRUE(player.hasText("27:59:5"));
    EXPECT_FALSE(player.canTap("freeBtn"));
    player.declineOffers();

    // The shifts now come to 1 - 27 + 28 = 2 hours after the spin, so the free spin is due.
    wallClock().shift(28 * kSecondsPerHour);
    player.open("spinView");
    // Without a colon on the screen there is no countdown left.
    EXPECT_FALSE(player.hasText(":"));
    EXPECT_TRUE(player.canTap("freeBtn"));
}

TEST(Wheel, AStoredTimeThatIsNoTimeGivesAFreeSpin) {
    const Player player;
    // Covers empty text, a word, a missing field, a month and an hour out of range, a field that
    // is no number and a year too large for a 32-bit int.
    for (const char* text : {"", "soon", "2026,3,5,10,0", "2026,13,5,10,0,0", "2026,3,5,99,0,0",
                             "2026,3,5,10,0,x", "99999999999,3,5,10,0,0"}) {
        secretStore().setText("get_spin_time_key", text);
        EXPECT_TRUE(SpinTimeCtr::isFreeSpinDue()) << text;
    }
}

TEST(Wheel, NeitherTheBackKeyNorQuittingInMidFlightDropsAPrize) {
    Player player;
    player.bootAt(kLevel);
    player.open("spinView");
    player.tap("freeBtn");
    player.back();
    player.wait(1);
    EXPECT_FALSE(player.canTap("CloseBtn"));
    player.waitUntilOpen("spinGiftView");
    player.back();
    player.wait(1);
    EXPECT_TRUE(player.isOpen("spinGiftView"));

    emptyStock();
    // Prize 4 pays two kinds at once, so a payment that was only half kept would show. The game is
    // quit right after the tap, before the usual wait for the payment.
    showPrize(player, 4);
    player.tap("GetGift");
    player.relaunch();
    player.boot();
    player.wait(1);
    EXPECT_THAT(stock(), ElementsAre(0, 1, 1));
}

TEST_P(WheelInScene, ASpinThatIsCutShortIsPaidOnceAtTheNextLaunch) {
    const auto relaunchTwice = [this] {
        for (int launch = 0; launch < 2; ++launch) {
            // The second launch would show a prize that is paid twice. The two hours make a free
            // spin due again for the next part of the test.
            player.relaunch(2 * kSecondsPerHour);
            player.boot();
            player.wait(1);
        }
    };
    const auto skinsLeft = [] {
        // Tubes and backgrounds are counted together, since the box may give either.
        return missingSkins(SkinKind::Bottle).size() + missingSkins(SkinKind::Background).size();
    };
    player.bootAt(kLevel);
    emptyStock();
    player.open("spinView");
    player.tap("freeBtn");
    // The prize is settled as the spin starts, so it can be read here while the wheel is still
    // turning.
    const Prize prize = prizeOf(*NewLuckyRoll::rollID);
    relaunchTwice();
    EXPECT_THAT(stock(), ElementsAre(prize.coins, prize.pass, prize.add));

    const std::size_t skins = skinsLeft();
    // Six spins without a box make the next one the seventh, which is sure to be the box.
    SpinTimeCtr::SetSpinCount(6);
    player.open("spinView");
    player.tap("freeBtn");
    relaunchTwice();
    EXPECT_EQ(skinsLeft(), skins - 1);
    EXPECT_EQ(SpinTimeCtr::GetSpinCount(), 0);
}

TEST(Wheel, AWinViewThatOpensOverASpinCannotSwapItsPrize) {
    Player player;
    plainStore().setInt("win_jd_key", 10);
    player.bootAt(kLevel);
    player.open("spinView");
    player.tap("freeBtn");
    player.open("winView");
    // The prize of the running spin must not be open to claiming through the view that has come up
    // over it.
    EXPECT_FALSE(player.canTap("GetGift"));
}

TEST(Wheel, WithoutAnAdItStaysOpenAndSaysSo) {
    Player player({"ads=none"});
    // A spin recorded as just made leaves no free one due, so the wheel offers the ad button.
    SpinTimeCtr::SetLastSpinTime(wallClock().localTime());
    player.bootAt(kLevel);
    player.open("spinView");
    player.tap("adBtn");
    EXPECT_TRUE(player.hasText("No ad"));
    player.wait(1);
    EXPECT_TRUE(player.canTap("adBtn"));
}

TEST(Wheel, PromisesTheGiftInThePlayersLanguage) {
    Player player;
    player.boot();
    // The number stands inside a colour tag, and the word after it changes between singular and
    // plural.
    EXPECT_THAT(sureGiftText(7), testing::EndsWith(">7</color> times"));
    EXPECT_THAT(sureGiftText(1), testing::EndsWith(">1</color> time"));
    LanguageService::Instance().SetLanguage({"Portuguese"});
    EXPECT_THAT(sureGiftText(3), HasSubstr(">3</color> vezes"));
}

TEST(GiftBox, AlternatesTubesAndBackgroundsInThePipeGame) {
    Player player;
    player.bootAt(kLevel);
    EXPECT_THAT(claimBoxes(player, 5),
                ElementsAre("tube 1", "background 1", "tube 2", "background 2", "tube 3"));
    // The stored count is not the number of boxes: it stands at 8 after five of them.
    EXPECT_EQ(secretStore().getInt("get_gift_count_key"), 8);
    EXPECT_TRUE(TipCtr::instance->shop->active());

    // Together with the two from the boxes, this completes backgrounds 1 to 5. The box then stops
    // alternating and gives the remaining tubes in a row, then containers.
    for (const int id : {3, 4, 5}) {
        grantSkin(SkinKind::Background, id);
    }
    EXPECT_THAT(claimBoxes(player, 3), ElementsAre("tube 4", "tube 5", "3 containers"));
}

TEST(GiftBox, GivesNoTubesInTheBallGame) {
    Player player({kBallVersion});
    player.bootAt(kLevel);
    // The tubes are still missing here, but the box passes over them and turns to containers once
    // the five backgrounds are owned.
    EXPECT_THAT(claimBoxes(player, 6), ElementsAre("background 1", "background 2", "background 3",
                                                   "background 4", "background 5", "3 containers"));
    EXPECT_EQ(secretStore().getInt("get_gift_count_key"), 18);
}

TEST(GiftBox, OnlyTheFirstOneOfTheWinBarIsFree) {
    Player player;
    player.bootAt(kLevel);
    SpinActCtr::instance->openWinGift();
    player.tapWhenReady("onlyGetBtn");
    EXPECT_TRUE(ownsSkin(SkinKind::Bottle, 1));

    SpinActCtr::instance->openWinGift();
    // This box is closed without an ad, so it gives nothing, yet its turn is spent: the background
    // is passed over and the next box holds tube 2.
    player.tapWhenReady("closeBtn");
    player.wait(1);
    EXPECT_FALSE(player.isOpen("spinGiftView"));
    EXPECT_FALSE(ownsSkin(SkinKind::Background, 1));

    SpinActCtr::instance->openWinGift();
    player.wait(2);
    EXPECT_FALSE(player.canTap("onlyGetBtn"));
    player.tap("adGetBtn");
    player.watchAd();
    EXPECT_TRUE(ownsSkin(SkinKind::Bottle, 2));
}

TEST(GiftBox, TheFreeBoxCutShortIsPaidOnceAndTheNextOneNeedsAnAd) {
    Player player;
    player.bootAt(kLevel);
    SpinActCtr::instance->openWinGift();
    // The game is quit before a claim button is tapped, so the tube has to come from what was kept
    // for the next start.
    player.wait(0.3);
    player.relaunch();
    player.boot();
    player.wait(3);
    EXPECT_TRUE(ownsSkin(SkinKind::Bottle, 1));

    SpinActCtr::instance->openWinGift();
    player.wait(2);
    // The box paid at the relaunch counts as the free one, so quitting does not earn a second.
    EXPECT_FALSE(player.canTap("onlyGetBtn"));
    EXPECT_TRUE(player.canTap("adGetBtn"));
}

} // namespace
} // namespace vialmix
