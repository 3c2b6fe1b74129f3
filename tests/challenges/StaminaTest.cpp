/*
 * Plays the lobby to check how tili refills with time and how an ad restores it. Time passes
 * through a relaunch or a shift of the wall clock, and the result is read from the screen or from
 * GameState. The count is set before bootToLobby, so that the lobby starts from it.
 */
#include <gtest/gtest.h>

#include "BattlePlayer.h"
#include "core/state/GameState.h"
#include "platform/Clock.h"

namespace vialmix {
namespace {

TEST(Stamina, RefillsAcrossARelaunchAndDropsTheLeftoverSeconds) {
    BattlePlayer player;
    GameState::SetTili(5);
    player.bootToLobby();
    player.relaunch(1500);
    player.bootToLobby();
    // At one point per 600 seconds, 1500 seconds turn 5 into 7. The 300 left over are lost, so the
    // countdown begins again just under ten minutes.
    EXPECT_TRUE(player.hasText("7/10"));
    EXPECT_TRUE(player.hasText("9:5"));

    player.relaunch(4000);
    player.bootToLobby();
    EXPECT_TRUE(player.hasText("10/10"));
    player.tap("OpenTiliView");
    EXPECT_FALSE(player.isOpen("tiliView"));
}

TEST(Stamina, RefillsOverAMonthsEndAndAfterTheClockWasSetBack) {
    BattlePlayer player;
    const auto setClock = [&player](const char* time) {
        // The shift is the target time less the present one, so it may be negative and set the
        // clock back.
        wallClock().shift(LocalTime::parse(time)->unixSeconds() - wallClock().now());
        player.wait(1.5);
    };
    GameState::SetTili(2);
    player.bootToLobby();
    setClock("2026-01-31T23:55:20");
    EXPECT_EQ(GameState::tili(), 2);
    // 605 seconds after the last setting, across the month's end: enough for one point.
    setClock("2026-02-01T00:05:25");
    EXPECT_EQ(GameState::tili(), 3);
}

TEST(Stamina, WithNoneLeftAnAdBuysFive) {
    BattlePlayer player;
    GameState::SetTili(0);
    player.bootToLobby();
    player.visit("OpenVsView", "tiliView");
    EXPECT_FALSE(player.isOpen("vsView"));
    player.tap("WatchAdToGetTili");
    player.waitUntil([&player] { return player.hasText("Your reward is ready!"); });
    player.tap("AdClose");
    player.wait(1);
    EXPECT_EQ(GameState::tili(), 5);
    EXPECT_FALSE(player.isOpen("tiliView"));
}

} // namespace
} // namespace vialmix
