#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/state/GameState.h"
#include "economy/gifts/FirstWinViewCtr.h"
#include "economy/shop/SkinOwnership.h"
#include "economy/wheel/Prize.h"
#include "economy/wheel/SpinTimeCtr.h"
#include "economy/wheel/UnpaidPrize.h"
#include "economy/win/WinViewCtr.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "stress/DriveProcess.h"
#include "support/Player.h"

namespace vialmix {
namespace {

constexpr int kLevel = 8;

/// Coins, solution replays and extra containers.
using Stock = std::array<int, 3>;

Stock stock() {
    return {GameState::coin.GetValue(), GameState::tipHint.GetValue(),
            GameState::addBottleHint.GetValue()};
}

/// Ends the player's launch, plays `commands` in `vialmix-drive` on the same data and kills it
/// with SIGKILL as soon as the last one is answered, which is after that frame's writes reached the
/// disk. The player is then ready for a launch: its stores hold what the kill left. Returns the
/// last answer.
std::string playAndKill(Player& player, std::initializer_list<std::string_view> commands) {
    player.quit();
    const LocalTime start = LocalTime::at(player.options.startTime.value());
    DriveProcess game(fmt::format(
        "--data '{}' --seed {} --now {}T{:02}:{:02}:{:02} --set {} 2>/dev/null",
        player.folder.path(), player.options.seed.value(), start.date.text(), start.hour,
        start.minute, start.second, fmt::join(player.options.overrides, " --set ")));
    for (const std::string_view command : commands) {
        game.send(std::string(command));
        if (!game.takeAnswer() || !game.answer().starts_with(R"({"ok":true)")) {
            throw std::runtime_error(fmt::format("{}: {}", command, game.answer()));
        }
    }
    std::string last = game.answer();
    game.kill();
    player.relaunch();
    return last;
}

/// Boots twice: the first launch pays what the kill left unpaid, the second must pay nothing.
void bootTwice(Player& player, const std::function<void()>& check) {
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch + 1);
        player.boot();
        player.wait(1);
        check();
        player.relaunch();
    }
}

TEST(KilledPrizes, AWheelSpinCutShortIsPaidAndCountedOnce) {
    Player player;
    player.bootAt(kLevel);
    SpinTimeCtr::SetSpinCount(3);
    playAndKill(player, {"wait 3", "open spinView", "wait 1", "tap freeBtn", "wait 1"});
    const Prize prize = prizeOf(UnpaidPrize::stored().id);
    ASSERT_NE(prize.id, 0);
    ASSERT_NE(prize.id, kGiftBoxPrize);
    bootTwice(player, [&prize] {
        EXPECT_EQ(stock(), (Stock{prize.coins, prize.pass, prize.add}));
        EXPECT_EQ(SpinTimeCtr::GetSpinCount(), 4);
    });
}

TEST(KilledPrizes, AGiftBoxOfTheWheelPaysWhatItShowedAndMovesItsCounterOnce) {
    Player player;
    player.bootAt(kLevel);
    SpinTimeCtr::SetSpinCount(SpinTimeCtr::kSureGiftSpin - 1);
    // Backgrounds take the next turn.
    SpinTimeCtr::SetGiftCount(2);
    playAndKill(player, {"wait 3", "open spinView", "wait 1", "tap freeBtn", "wait 15"});
    // The box was drawn before the kill, and nothing was paid.
    ASSERT_EQ(SpinTimeCtr::GetGiftCount(), 3);
    ASSERT_EQ(UnpaidPrize::stored().id, kGiftBoxPrize);
    bootTwice(player, [] {
        EXPECT_TRUE(ownsSkin(SkinKind::Background, 1));
        EXPECT_FALSE(ownsSkin(SkinKind::Bottle, 1));
        EXPECT_EQ(SpinTimeCtr::GetGiftCount(), 3);
        EXPECT_EQ(SpinTimeCtr::GetSpinCount(), 0);
    });
}

/// The first gift ever in its two forms.
struct FirstGift {
    const char* locale;
    int coins;
    bool background;
};
constexpr std::array kFirstGifts{FirstGift{"locale=en_US", 200, false},
                                 FirstGift{"locale=id_ID", 0, true}};

/// `playAndKill` on a launch at whose start the first gift ever opens; it checks that the
/// once-only flag and the day are used up.
std::string killTheFirstGift(Player& player, std::initializer_list<std::string_view> commands) {
    secretStore().remove(FirstWinViewCtr::getWinDayTime);
    secretStore().setInt(kLevelPlayingKey, 7);
    std::string last = playAndKill(player, commands);
    EXPECT_EQ(plainStore().getInt(FirstWinViewCtr::isFirstOpenKey), 1);
    EXPECT_GT(secretStore().getInt(FirstWinViewCtr::getWinDayTime), 0);
    return last;
}

TEST(KilledPrizes, TheFirstGiftIsPaidAfterAKillAsItsLidComesOff) {
    for (const FirstGift& gift : kFirstGifts) {
        SCOPED_TRACE(gift.locale);
        Player player({gift.locale});
        killTheFirstGift(player, {"wait 4", "tap adBtn_callBack", "wait 0.2"});
        ASSERT_FALSE(ownsSkin(SkinKind::Background, 1));
        bootTwice(player, [&gift] {
            EXPECT_EQ(GameState::coin.GetValue(), gift.coins);
            EXPECT_EQ(ownsSkin(SkinKind::Background, 1), gift.background);
        });
    }
}

TEST(KilledPrizes, AFirstGiftShownButNotOpenedComesBackAtTheNextLaunch) {
    for (const FirstGift& gift : kFirstGifts) {
        SCOPED_TRACE(gift.locale);
        Player player({gift.locale});
        const std::string screen = killTheFirstGift(player, {"wait 4", "screen"});
        ASSERT_NE(screen.find("adBtn_callBack"), std::string::npos) << screen;

        // The same day: only the first gift itself may come back.
        player.boot();
        player.waitUntilOpen("firstWinView");
        player.tapWhenReady("adBtn_callBack");
        player.tapWhenReady("getBtn");
        player.wait(1);
        EXPECT_EQ(GameState::coin.GetValue(), gift.coins);
        EXPECT_EQ(ownsSkin(SkinKind::Background, 1), gift.background);

        player.relaunch();
        player.boot();
        player.wait(4);
        EXPECT_FALSE(player.isOpen("firstWinView"));
        EXPECT_EQ(GameState::coin.GetValue(), gift.coins);
    }
}

TEST(KilledPrizes, AWinCutShortBeforeItsViewOpensOwesTheFewestWinCoins) {
    struct Case {
        const char* game;
        /// None for the first level.
        int level;
        /// The last waits after the win, and what the screen shows then.
        std::string_view wait;
        const char* shown;
    };
    // In the second before the view opens, in each game, and behind the rank list.
    for (const Case& win :
         {Case{"version=2.0", 3, "wait 0.5", nullptr}, Case{kBallVersion, 3, "wait 0.5", nullptr},
          Case{"water_group=5", 0, "wait 0.5", nullptr},
          Case{"version=2.0", 4, "wait 3", "rankView"}}) {
        SCOPED_TRACE(fmt::format("{} at {} after {}", win.game, win.level, win.wait));
        Player player({"developer=true", win.game});
        if (win.level > 0) {
            player.bootAt(win.level);
        } else {
            player.boot();
        }
        const int next = player.board().level + 1;
        const std::string screen = playAndKill(
            player, {"wait 3", "tap openTest", "wait 1", "tap TestWin", win.wait, "screen"});
        ASSERT_EQ(screen.find("winView"), std::string::npos) << screen;
        if (win.shown) {
            ASSERT_NE(screen.find(win.shown), std::string::npos) << screen;
        }
        bootTwice(player, [&player, next] {
            EXPECT_EQ(player.board().level, next);
            EXPECT_EQ(GameState::coin.GetValue(), WinViewCtr::kFewestCoins);
        });
    }
}

TEST(KilledPrizes, TheWinCoinsOfAViewThatWasUpArePaidOnceAndNoMultiplierThatWasNotWatched) {
    // With the view up, and with the multiplier's ad on screen.
    for (const std::string_view ad : {"wait 0.1", "tap WatchAd"}) {
        SCOPED_TRACE(ad);
        Player player({"developer=true"});
        player.bootAt(3);
        playAndKill(player,
                    {"wait 3", "tap openTest", "wait 1", "tap TestWin", "wait 3", ad, "wait 1"});
        ASSERT_EQ(secretStore().getInt(kLevelPlayingKey), 4);
        ASSERT_EQ(GameState::coin.GetValue(), 0);
        int paid = 0;
        bootTwice(player, [&paid] {
            paid = paid == 0 ? GameState::coin.GetValue() : paid;
            EXPECT_EQ(GameState::coin.GetValue(), paid);
            EXPECT_GE(paid, WinViewCtr::kFewestCoins);
            EXPECT_LE(paid, WinViewCtr::kMostCoins);
        });
    }
}

} // namespace
} // namespace vialmix
