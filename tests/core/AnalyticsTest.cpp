/*
 * Checks which events FlurryEvents sends, with what text, and which it holds back. The events
 * depend on the chosen level, the launch count and the test group in ContrastTestCtr, so a test
 * sets these before it reports. takeEvents returns what was sent since the last call and empties
 * the list, which lets one test compare several rounds.
 */
#include <gmock/gmock.h>

#include "core/services/analytics/FlurryEvents.h"
#include "core/state/ContrastTestCtr.h"
#include "core/state/GameState.h"
#include "platform/Device.h"
#include "support/ServiceScenes.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Analytics, LevelsAreGroupedByNinetyFive) {
    ServiceScenes game;
    // The group is the level divided by 95 without the remainder: 94 falls in group 0 and 95 is
    // the first of group 1. The value sent is the level itself.
    for (const int level : {94, 95}) {
        GameState::SetChosenLevel(level);
        FlurryEvents::instance->UseHintEvent("Undo");
    }
    FlurryEvents::instance->LevelStartEvent();
    EXPECT_THAT(game.takeEvents(), ElementsAre("PowerUndo group0=94", "PowerUndo group1=95",
                                               "TestNoInternet LevelStart=test"));
}

TEST(Analytics, TheScreenAndEachRankBracketAreReportedOncePerInstall) {
    ServiceScenes game;
    const auto report = [] {
        device().setScreenSize({540, 960});
        FlurryEvents::instance->ScreenEvent();
        // Sent before the group is set to contrast_rank, and must leave no event.
        FlurryEvents::instance->CtRankEvent(100);
        ContrastTestCtr::instance->_contrastTestType_v38 = ContrastTestType_v38::contrast_rank;
        // 10001 is outside the brackets, 5001 falls in "1w" and 10 in "10"; 7 falls in "10" again
        // and is held back.
        for (const int rank : {10001, 5001, 10, 7}) {
            FlurryEvents::instance->CtRankEvent(rank);
        }
    };
    report();
    EXPECT_THAT(game.takeEvents(), ElementsAre("Screen screen=540*960", "V3.8_Test Leaderboard=1w",
                                               "V3.8_Test Leaderboard=10"));
    // What was already reported has to be stored, since the same calls after a new launch must
    // send nothing.
    game.relaunch();
    report();
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST(Analytics, NewUsersConnectivityIsReportedInItsTestGroupOnly) {
    ServiceScenes game;
    // The second launch is what adds the SecondOpen event beside Total.
    GameState::appLaunchCount.SetValue(2);
    const auto report = [] {
        FlurryEvents::NewUserNetworkConnectEvent(true);
        FlurryEvents::NewUserNetworkConnectChangeEvent(0);
        FlurryEvents::NewUserNetworkConnectChangeEvent(1);
        FlurryEvents::NoInternetDialogEvent("show");
    };
    report();
    EXPECT_THAT(game.takeEvents(), ElementsAre("TestNoInternet NoInternetDialog=show"));

    // The two groups report opposite things: the dialog event disappears and the connection events
    // appear, with one Change event for the two calls.
    ContrastTestCtr::instance->_contrastTestType_noInternet = ContrastTestType_NoInternet::other;
    report();
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("NewUserNetworkConnect Total=on", "NewUserNetworkConnect SecondOpen=on",
                            "NewUserNetworkConnect Change=off2on"));
}

} // namespace
} // namespace vialmix
