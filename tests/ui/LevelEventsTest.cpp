/*
 * Runs in both the water and the ball scene, and checks what a win at a milestone level reports
 * and which prompt a level start brings up. Counters and flags are written straight into the
 * stored state, then the game is started or won, and the outcome is read from the analytics events
 * or the open views. The saved state carries over between steps, so their order matters.
 */
#include <gmock/gmock.h>

#include "core/state/GameState.h"
#include "support/AnalyticsEvents.h"
#include "support/Player.h"

namespace vialmix {
namespace {

using testing::IsSupersetOf;

class LevelEvents : public testing::TestWithParam<const char*> {
protected:
    /// Which of the two prompts a fresh start of that level brings up, if any.
    std::string promptAt(int level) {
        GameState::SetChosenLevel(level);
        Game::current()->startLevel();
        player.wait(3);
        for (const char* view : {"rateView", "battleUnlockView"}) {
            if (player.isOpen(view)) {
                // Closing the prompt keeps it from covering the next level start, which would then
                // seem to ask again.
                player.back();
                player.wait(1);
                return view;
            }
        }
        return "";
    }

    Player player{{GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Scenes, LevelEvents, testing::Values("version=2.0", kBallVersion));

TEST_P(LevelEvents, AMilestoneReportsWhatLedUpToItAndStartsBothCountsAgain) {
    struct Win {
        int level;
        int earlierPasses;
        int interstitials;
        std::vector<std::string> events;
    };
    // The same 12 earlier passes are enough at level 15 but too few at level 30. Level 60 falls
    // short on ads, and level 750, with both counts at 0, on both.
    const Win wins[]{
        {15, 12, 2, {"m2pexq", "AdjustStatus levelcomplete15=yes"}},
        {30,
         12,
         4,
         {"AdjustStatus levelcomplete30=no", "MaybeCheat levelcomplete30=levelsnotenough"}},
        {60, 26, 7, {"MaybeCheat levelcomplete60=adsnotenough"}},
        {750, 0, 0, {"MaybeCheat levelcomplete750=NotLevelAndAds"}},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(win.level);
        player.relaunch();
        player.bootAt(win.level);
        GameState::lvPassCount.SetValue(win.earlierPasses);
        GameState::innerAdCount.SetValue(win.interstitials);
        Game::current()->forceWin();
        player.wait(0.5);
        // The list also holds other events and those of earlier launches, hence a superset. Most
        // expected names carry their level, so an earlier win cannot supply them.
        EXPECT_THAT(analyticsEvents(), IsSupersetOf(win.events));
        // One sum covers both counts, as neither goes below zero.
        EXPECT_EQ(GameState::lvPassCount.GetValue() + GameState::innerAdCount.GetValue(), 0);
    }
    EXPECT_THAT(analyticsEvents(), testing::Not(testing::Contains("h8zowd")));
}

TEST_P(LevelEvents, EachPromptComesOnceAndARatingEndsTheAsking) {
    player.bootAt(8);
    player.wait(3);
    EXPECT_EQ(promptAt(6), "rateView");
    EXPECT_EQ(promptAt(6), "");
    EXPECT_EQ(promptAt(9), "");
    EXPECT_EQ(promptAt(20), "rateView");
    // With the flag set level 10 stays quiet, yet level 21 still brings up the battle prompt: a
    // rating silences just the rating view.
    plainStore().setInt("is_rate", 1);
    EXPECT_EQ(promptAt(10), "");
    EXPECT_EQ(promptAt(21), "battleUnlockView");
    EXPECT_EQ(promptAt(21), "");
}

} // namespace
} // namespace vialmix
